// Starts the program with its own settings folders under a virtual display,
// waits for its window, closes it the way a window manager's close does
// (SIGTERM) and checks that it exits 0 having written its settings and the
// editor draft.
//
//   morlo_window_exit PATH-TO-MORLO

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Whether a top-level window of that name exists on the display.
bool window_named(Display* display, const char* name) {
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* title = nullptr;
        if (XFetchName(display, children[i], &title) && title) {
            found = std::strcmp(title, name) == 0;
            XFree(title);
        }
    }
    if (children) XFree(children);
    return found;
}

int fail(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return fail("usage: morlo_window_exit PATH-TO-MORLO");
    const auto home = std::filesystem::temp_directory_path() / ("morlo-window-exit-" + std::to_string(::getpid()));
    const auto config = home / "config", state = home / "state";
    std::filesystem::create_directories(home);

    Display* display = XOpenDisplay(nullptr);
    if (!display) return fail("no display: run under xvfb-run");

    const pid_t child = fork();
    if (child == 0) {
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("XDG_STATE_HOME", state.c_str(), 1);
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        _exit(127);
    }

    bool shown = false;
    for (auto waited = 0ms; waited < 30s && !shown; waited += 100ms) {
        std::this_thread::sleep_for(100ms);
        shown = window_named(display, "Morlo");
    }
    XCloseDisplay(display);
    if (!shown) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return fail("no window named \"Morlo\" appeared");
    }
    // Let it draw a few frames first.
    std::this_thread::sleep_for(500ms);
    kill(child, SIGTERM);

    int status = 0;
    bool ended = false;
    for (auto waited = 0ms; waited < 30s && !ended; waited += 50ms) {
        ended = waitpid(child, &status, WNOHANG) == child;
        if (!ended) std::this_thread::sleep_for(50ms);
    }
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return fail("the program did not end after SIGTERM");
    }
    int failures = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "exit status %d, expected a normal exit with code 0\n", status);
        ++failures;
    }
    for (const char* file : {"settings.json", "editor-draft.json"}) {
        if (!std::filesystem::exists(config / "Morlo" / file)) {
            std::fprintf(stderr, "%s was not written\n", file);
            ++failures;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    if (failures == 0) std::printf("closed with SIGTERM: exit 0, settings.json and editor-draft.json written\n");
    return failures == 0 ? 0 : 1;
}

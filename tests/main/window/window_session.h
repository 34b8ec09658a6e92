#pragma once
// One session of the real program's window under a virtual display: start it
// with its own settings folders, wait for its window, close it the way a
// window manager's close does (SIGTERM) and wait for it to end.

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

namespace window_session {

using namespace std::chrono_literals;

// Whether a top-level window of that name exists on the display.
inline bool window_named(Display* display, const char* name) {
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

struct Outcome {
    std::string failure;  // empty when the window showed and the program ended by itself
    int status = 0;       // the program's wait status
};

// Runs `program` with XDG_CONFIG_HOME and XDG_STATE_HOME set to the folders
// given, until its window "Morlo" has shown for a moment, then closes it.
inline Outcome open_and_close(const char* program, const std::filesystem::path& config,
                              const std::filesystem::path& state) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return {"no display: run under xvfb-run"};

    const pid_t child = fork();
    if (child == 0) {
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("XDG_STATE_HOME", state.c_str(), 1);
        execl(program, program, static_cast<char*>(nullptr));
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
        return {"no window named \"Morlo\" appeared"};
    }
    // Let it draw a few frames first.
    std::this_thread::sleep_for(500ms);
    kill(child, SIGTERM);

    Outcome outcome;
    bool ended = false;
    for (auto waited = 0ms; waited < 30s && !ended; waited += 50ms) {
        ended = waitpid(child, &outcome.status, WNOHANG) == child;
        if (!ended) std::this_thread::sleep_for(50ms);
    }
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        outcome.failure = "the program did not end after SIGTERM";
    }
    return outcome;
}

}  // namespace window_session

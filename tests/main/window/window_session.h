#pragma once
// One session of the real program's window under a virtual display: start it
// with its own settings folders, wait for its window, close it the way a
// window manager's close does (SIGTERM) and wait for it to end.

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

namespace window_session {

using namespace std::chrono_literals;

// How many top-level windows of that name the display has.
inline int windows_named(Display* display, const char* name) {
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return 0;
    int found = 0;
    for (unsigned int i = 0; i < count; ++i) {
        char* title = nullptr;
        if (XFetchName(display, children[i], &title) && title) {
            found += std::strcmp(title, name) == 0 ? 1 : 0;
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

// Starts `program` with XDG_CONFIG_HOME and XDG_STATE_HOME set to the
// folders given; its standard error goes to `errors` when one is named.
inline pid_t start(const char* program, const std::filesystem::path& config, const std::filesystem::path& state,
                   const std::filesystem::path& errors = {}) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("XDG_STATE_HOME", state.c_str(), 1);
        if (!errors.empty() && !std::freopen(errors.c_str(), "w", stderr)) _exit(126);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// Waits until `count` windows named "Morlo" show, then a moment more for a
// few frames to be drawn; false when they do not within 30 s.
inline bool wait_for_windows(int count) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    bool shown = false;
    for (auto waited = 0ms; waited < 30s && !shown; waited += 100ms) {
        std::this_thread::sleep_for(100ms);
        shown = windows_named(display, "Morlo") >= count;
    }
    XCloseDisplay(display);
    if (shown) std::this_thread::sleep_for(500ms);
    return shown;
}

// Closes the program's window the way a window manager's close does
// (SIGTERM) and waits for it to end.
inline Outcome close(pid_t child) {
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

// Ends a program whose window never showed.
inline Outcome never_shown(pid_t child) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return {"no window named \"Morlo\" appeared"};
}

// One session: start, wait for the window, close.
inline Outcome open_and_close(const char* program, const std::filesystem::path& config,
                              const std::filesystem::path& state, const std::filesystem::path& errors = {}) {
    if (const char* display = std::getenv("DISPLAY"); !display || !*display) return {"no display: run under xvfb-run"};
    const pid_t child = start(program, config, state, errors);
    if (!wait_for_windows(1)) return never_shown(child);
    return close(child);
}

}  // namespace window_session

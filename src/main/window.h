#pragma once
// The main window over SDL2, OpenGL 3 and the GUI toolkit: its options, the
// event loop that sleeps until the next repaint the state asks for, and the
// order of start-up and shutdown.

#include <functional>

#include "config/settings.h"
#include "main/app_state.h"

namespace app {

// Ways into the loop for programs that drive the window themselves (the
// screenshot harness); the program uses none.
struct WindowHooks {
    // Drawn after the panels, every frame.
    std::function<void(AppState&)> extra_ui;
    // After each frame is drawn and before it is shown; false closes the window.
    std::function<bool(AppState&, int frame)> after_frame;
    // Draw frames back to back instead of waiting for events.
    bool no_wait = false;
};

// The toolkit's options, set before it starts: the application name, and
// per-monitor DPI awareness with the window scaled to the display.
void set_toolkit_hints();

// Opens the window, placed on the usable area of its display, runs until it
// is closed and returns the exit code: 0 after a normal close, 1 when the
// window cannot be made, with "Error: {}" on standard error and the reason
// in a message box.
int run_window(config::Settings settings, const WindowHooks& hooks = {});

}  // namespace app

#pragma once
// Widgets that move by themselves (a toggle switch sliding, a status toast
// fading) ask here for the next frame; the window's loop collects the
// earliest request once per frame and sleeps until then. UI thread only.

#include <optional>

namespace theme {

// Another frame within `seconds` (0: as soon as possible).
void request_repaint_after(double seconds);

// The earliest request since the last call, cleared by the call.
std::optional<double> take_repaint_request();

}  // namespace theme

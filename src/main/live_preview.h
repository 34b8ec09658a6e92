#pragma once
// The live preview: the current design large and animated on a choice of
// backdrops, its click point marked for image and pixel-cursor designs; the
// design at its real size under the mouse while the mouse is over it (the
// system cursor hidden there); or every cursor type at once.

#include <imgui.h>

#include "main/app_state.h"

namespace app {

// Draws the live preview into the current region, filling its available
// width and height.
void live_preview(AppState& state, const FrameInput& in);

// The same into the rectangle R of the current window, in screen points.
void live_preview(AppState& state, const FrameInput& in, ImVec2 min, ImVec2 max);

}  // namespace app

#pragma once
// The window's panels and windows, drawn every frame between the state's
// steps before and after them.

#include "main/app_state.h"

namespace app {

// The panels in their order (navigation; the customise panel on the library
// page while expanded; the create panel and the two bars on the editor
// page; the central panel), then the "Settings" and "Click effects"
// windows, and the drop overlay while files hover over the window.
void draw_panels(AppState& state, const FrameInput& in);

// The scrolling content of the editor page's left panel, with its save actions.
void create_panel_content(AppState& state);

// The frame an animated preview shows at time t (seconds): all previews of
// one design run in step. A frame time of 0 counts as 1 ms.
std::size_t frame_at(double t, std::size_t frames, std::uint32_t frame_ms);

}  // namespace app

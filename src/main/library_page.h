#pragma once
// The library page in the central panel: the title with the search box,
// the collection button, "Surprise me" and the upload; the tab strip; the
// collection picker while open; the live preview with the compact customise
// box beside it; and the scrolling library list.

#include <imgui.h>

#include "main/app_state.h"

namespace app {

// Where the header's controls go for the page's width W: on the title row,
// right-aligned and min(0.48 W, 470) wide, from 760 on; below the title,
// the full width, for a narrower page.
struct ControlsPlacement {
    bool on_title_row = false;
    float width = 0;
};
ControlsPlacement controls_placement(float page_width);

// The preview area's height for the height still available.
float preview_area_height(float available_height);

// The whole page into the current region, scrolling when it does not fit.
void library_page(AppState& state, const FrameInput& in);

// The tab strip at the layout's cursor, `width` wide.
void tab_strip(AppState& state, float width);

}  // namespace app

/*
 * Cuts the window into panel rectangles by moving four edges inward: each panel takes a strip from
 * the remaining area and the edges shrink past it, so the central panel gets whatever is left.
 */
#include "main/layout.h"

#include "main/editor_bars.h"
#include "main/ui_draw.h"

namespace app {
namespace {

constexpr Margins nav_margins{12, 12, 22, 14};
constexpr Margins customise_margins{20, 8, 22, 16};
constexpr Margins create_margins{18, 10, 18, 10};
constexpr Margins top_bar_margins{20, 20, 12, 12};
constexpr Margins bottom_bar_margins{20, 20, 10, 10};
constexpr Margins central_margins{28, 24, 20, 12};

constexpr ImU32 nav_fill = ui::rgb(16, 16, 17);
constexpr ImU32 side_fill = ui::rgb(19, 19, 21);
constexpr ImU32 page_fill = ui::rgb(11, 11, 12);

}  // namespace

WindowLayout window_layout(ImVec2 screen, std::uint8_t page, bool customize_open) {
    // What is left of the window while panels are cut from it.
    float left = 0, right = screen.x, top = 0, bottom = screen.y;
    WindowLayout l;

    // Navigation always spans the window's full height.
    l.nav = {ImVec2(left, top), ImVec2(left + nav_panel_width, bottom), nav_margins, nav_fill};
    left += nav_panel_width;

    // Cut before the create panel, the customise panel takes the full height at the right edge; it
    // exists only on the library page.
    if (page == 0 && customize_open) {
        l.customise = PanelRect{ImVec2(right - customise_panel_width, top), ImVec2(right, bottom), customise_margins,
                                side_fill};
        right -= customise_panel_width;
    }
    if (page != 0) {
        l.create = PanelRect{ImVec2(left, top), ImVec2(left + create_panel_width, bottom), create_margins, side_fill};
        left += create_panel_width;
        // A bar's height is its margins around one row, e.g. 12 + row height + 12 for the top bar.
        const float top_height = top_bar_margins.top + top_bar_row_height + top_bar_margins.bottom;
        // Both bars span only from the create panel's right edge to the window's right edge.
        l.top_bar = PanelRect{ImVec2(left, top), ImVec2(right, top + top_height), top_bar_margins, page_fill};
        top += top_height;
        const float bottom_height = bottom_bar_margins.top + bottom_bar_row_height + bottom_bar_margins.bottom;
        l.bottom_bar =
            PanelRect{ImVec2(left, bottom - bottom_height), ImVec2(right, bottom), bottom_bar_margins, page_fill};
        bottom -= bottom_height;
    }
    // For a 1280-wide library page with customise open, the central panel spans x 214 to 890 at
    // full height.
    l.central = {ImVec2(left, top), ImVec2(right, bottom), central_margins, page_fill};
    return l;
}

}  // namespace app

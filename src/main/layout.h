#pragma once
// Where the window's fixed panels lie, worked out from the window's size
// alone. Panels are cut from the window in the order they are declared, a
// panel declared earlier lying further out: navigation on the left, the
// customise panel on the right (library page, while expanded), the create
// panel next to navigation and the two bars above and below the editor's
// canvas (editor page, each as high as its one row of controls), the
// central panel in what remains. Sizes are points.

#include <cstdint>
#include <optional>

#include <imgui.h>

namespace app {

struct Margins {
    float left = 0, right = 0, top = 0, bottom = 0;
};

struct PanelRect {
    ImVec2 min{}, max{};
    Margins margins;
    ImU32 fill = 0;

    // The area inside the margins, where the panel's content goes.
    ImVec2 content_min() const { return ImVec2(min.x + margins.left, min.y + margins.top); }
    ImVec2 content_max() const { return ImVec2(max.x - margins.right, max.y - margins.bottom); }
    float content_width() const { return content_max().x - content_min().x; }
    float content_height() const { return content_max().y - content_min().y; }
};

inline constexpr float nav_panel_width = 214;
inline constexpr float customise_panel_width = 390;
inline constexpr float create_panel_width = 360;

struct WindowLayout {
    PanelRect nav;
    std::optional<PanelRect> customise;  // library page, customise panel expanded
    std::optional<PanelRect> create;     // editor page
    std::optional<PanelRect> top_bar;    // editor page
    std::optional<PanelRect> bottom_bar; // editor page
    PanelRect central;
};

// page: 0 library, anything else the cursor editor.
WindowLayout window_layout(ImVec2 screen, std::uint8_t page, bool customize_open);

}  // namespace app

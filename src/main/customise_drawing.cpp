/*
 * Drawing helpers for text that must fit a width, for premultiplied colours, and for narrowing the
 * current window's content region while a scope lasts. The two fitting helpers draw the whole text
 * when it fits, or else a cut copy. Only when the text was cut do they show the uncut text as a
 * tooltip, using `hovering`, which also checks the current window's hover state.
 */
#include "main/customise_drawing.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "main/ui_draw.h"

namespace app {

ImU32 from_premultiplied(const config::Rgba& c) {
    // Zero alpha would divide by zero, so it maps to fully transparent black.
    if (c.a == 0) return IM_COL32(0, 0, 0, 0);
    // Divides each channel by alpha and rounds it, capped at 255. For example, with a = 200 a
    // channel of 100 gives floor(127.5 + 0.5) = 128.
    auto straight = [&](std::uint8_t v) {
        return static_cast<unsigned>(std::min(255.0, std::floor(v * 255.0 / c.a + 0.5)));
    };
    return IM_COL32(straight(c.r), straight(c.g), straight(c.b), c.a);
}

namespace {

void whole_text_tooltip(ImVec2 min, ImVec2 max, std::string_view text) {
    if (!hovering(min, max)) return;
    ImGui::BeginTooltip();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::EndTooltip();
}

}  // namespace

void label_fitted(std::string_view text, float size, ImU32 color, float width, theme::Family family) {
    const ImVec2 full = ui::text_size(family, size, text);
    // Text that fits is drawn plainly, with no tooltip.
    if (full.x <= width) {
        ui::label(text, size, color, family);
        return;
    }
    ImGui::PushFont(theme::font(family, size));
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const ImVec2 end(at.x + width, at.y + full.y);
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    // Both clip and ellipsis limits are the box's right edge. Passing the full size spares the
    // toolkit from measuring the text again.
    ImGui::RenderTextEllipsis(ImGui::GetWindowDrawList(), at, end, end.x, end.x, text.data(), text.data() + text.size(),
                              &full);
    ImGui::PopStyleColor();
    ImGui::PopFont();
    // Reserves the cut line's box so that the items after it lay out below it.
    ImGui::Dummy(ImVec2(width, full.y));
    whole_text_tooltip(at, end, text);
}

void text_centred_fitted(ImDrawList& painter, theme::Family family, float size, ImVec2 centre, float width,
                         ImU32 color, std::string_view text) {
    const std::string shown = theme::fitted_text(family, size, text, width);
    ui::text_centred(painter, family, size, centre, color, shown);
    // Only a cut text gets the tooltip. Its hover box is the shown text's rectangle around the
    // centre.
    if (shown == text) return;
    const ImVec2 s = ui::text_size(family, size, shown);
    whole_text_tooltip(ImVec2(centre.x - s.x / 2, centre.y - s.y / 2), ImVec2(centre.x + s.x / 2, centre.y + s.y / 2),
                       text);
}

bool hovering(ImVec2 min, ImVec2 max) {
    // The window must be hovered even while another item is held, and the mouse position must be
    // valid, before the rectangle is tested.
    return ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) && ImGui::IsMousePosValid() &&
           ImGui::IsMouseHoveringRect(min, max);
}

RegionWidth::RegionWidth(float width) {
    // Saves both right edges of the current window, so the destructor can put them back. It must
    // therefore run while the same window is current.
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    content_right_ = window->ContentRegionRect.Max.x;
    work_right_ = window->WorkRect.Max.x;
    // The new right edge is measured from the cursor at construction.
    const float right = ImGui::GetCursorScreenPos().x + width;
    window->ContentRegionRect.Max.x = right;
    window->WorkRect.Max.x = right;
}

RegionWidth::~RegionWidth() {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    window->ContentRegionRect.Max.x = content_right_;
    window->WorkRect.Max.x = work_right_;
}

}  // namespace app

#include "main/fixed_window.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "main/ui_draw.h"
#include "theme/colors.h"
#include "theme/icons.h"

namespace app {
namespace {

constexpr float rounding = 10;
constexpr float shadow_blur = 24;
constexpr float shadow_drop = 8;  // the shadow lies this far below the window
constexpr float shadow_alpha = 110.0f / 255.0f;
constexpr int shadow_layers = 12;
constexpr float close_side = 24;

// Black fading out over the blur width around the rectangle: layers from
// blur / 2 outside the edge to blur / 2 inside, whose alphas compound to
// the shadow's own where they all overlap.
void shadow(ImDrawList& painter, ImVec2 min, ImVec2 max) {
    const float layer = 1.0f - std::pow(1.0f - shadow_alpha, 1.0f / shadow_layers);
    const ImU32 color = IM_COL32(0, 0, 0, static_cast<int>(std::lround(layer * 255)));
    for (int k = 0; k < shadow_layers; ++k) {
        const float grow = shadow_blur / 2 - shadow_blur * (static_cast<float>(k) + 0.5f) / shadow_layers;
        painter.AddRectFilled(ImVec2(min.x - grow, min.y - grow + shadow_drop),
                              ImVec2(max.x + grow, max.y + grow + shadow_drop), color,
                              std::max(0.0f, rounding + grow));
    }
}

// The title at the left, the close button at the right; true when closed.
bool title_row(const char* title, float width) {
    const ImVec2 row = ImGui::GetCursorScreenPos();
    const float height = std::max(close_side, ui::text_size(theme::Family::Bold, 20, title).y);
    ImGui::Dummy(ImVec2(width, height));
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const float title_height = ui::text_size(theme::Family::Bold, 20, title).y;
    ui::text_at(painter, theme::Family::Bold, 20, ImVec2(row.x, row.y + (height - title_height) / 2), theme::white,
                title);

    const ImVec2 close0(row.x + width - close_side, row.y + (height - close_side) / 2);
    const ImVec2 close1(close0.x + close_side, close0.y + close_side);
    ImGui::SetCursorScreenPos(close0);
    const bool closed = ImGui::InvisibleButton("##close", ImVec2(close_side, close_side));
    const bool hovered = ImGui::IsItemHovered();
    if (hovered) {
        painter.AddRectFilled(close0, close1, theme::hovered_control, 6);
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    }
    ui::text_centred(painter, theme::Family::Proportional, 16, ImVec2((close0.x + close1.x) / 2, (close0.y + close1.y) / 2),
                     hovered ? theme::white : theme::muted_text, theme::icon::cross);
    ImGui::SetCursorScreenPos(ImVec2(row.x, row.y + height));
    ImGui::Dummy(ImVec2(width, 0));
    return closed;
}

// Where the window goes this frame: at its anchor, or, keeping its top,
// under its top edge of the last frame. A window measuring itself (hidden
// in its first frame) has not found its place yet.
std::pair<ImVec2, ImVec2> placement(const FixedWindow& w, const char* id) {
    const ImGuiWindow* shown = w.keep_top ? ImGui::FindWindowByName(id) : nullptr;
    if (!shown || !shown->WasActive || shown->Hidden) return {w.anchor, w.pivot};
    const float lowest = ImGui::GetIO().DisplaySize.y - shown->Size.y;
    const float top = std::max(0.0f, std::min(shown->Pos.y, lowest));
    return {ImVec2(w.anchor.x, top), ImVec2(w.pivot.x, 0)};
}

}  // namespace

bool fixed_window(const FixedWindow& w, const std::function<void()>& content) {
    const std::string id = std::string(w.title) + "##window";
    const auto [anchor, pivot] = placement(w, id.c_str());
    ImGui::SetNextWindowPos(anchor, ImGuiCond_Always, pivot);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(w.margin, w.margin));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                   ImGuiWindowFlags_NoScrollbar;
    const bool shown = ImGui::Begin(id.c_str(), nullptr, flags);
    ImGui::PopStyleVar(2);
    bool open = true;
    if (shown) {
        const ImVec2 min = ImGui::GetWindowPos();
        const ImVec2 size = ImGui::GetWindowSize();
        const ImVec2 max(min.x + size.x, min.y + size.y);
        ImDrawList& painter = *ImGui::GetWindowDrawList();
        // The shadow reaches past the window, which clips its own drawing.
        painter.PushClipRectFullScreen();
        shadow(painter, min, max);
        painter.AddRectFilled(min, max, theme::window_fill, rounding);
        painter.AddRect(ImVec2(min.x + 0.5f, min.y + 0.5f), ImVec2(max.x - 0.5f, max.y - 0.5f), theme::outline,
                        rounding, 0, 1);
        painter.PopClipRect();

        if (title_row(w.title, w.content_width)) open = false;
        const float rule_y = ImGui::GetCursorScreenPos().y - ImGui::GetStyle().ItemSpacing.y / 2;
        painter.AddRectFilled(ImVec2(min.x, rule_y), ImVec2(max.x, rule_y + 1), theme::outline);
        content();
    }
    ImGui::End();
    return open;
}

}  // namespace app

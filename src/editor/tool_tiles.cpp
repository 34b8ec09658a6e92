/*
 * Draws one row of tool tiles with Dear ImGui. Each tile is an invisible button with a rounded
 * rectangle, an icon and a label painted over it. The tile colour shows the current tool and the
 * hovered tile, and hovering also sets a hand cursor and shows the tool's hover text. A click
 * writes the tool back through the reference.
 */
#include "editor/tool_tiles.h"

#include <imgui.h>

#include <string>

#include "editor/page_text.h"
#include "editor/tool_list.h"
#include "theme/colors.h"

namespace editor {

void tool_tiles(std::span<const EditorTool> row, float width, float gap, bool smooth, EditorTool& tool) {
    constexpr float height = 54;
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) ImGui::SameLine(0, gap);
        const EditorTool t = row[i];
        const ToolTile tile = tool_tile(t, smooth);
        const ImVec2 at = ImGui::GetCursorScreenPos();
        // Every tile uses the same "##tool" label, so the tool's value in the ID stack keeps their
        // IDs apart.
        ImGui::PushID(int(t));
        const bool clicked = ImGui::InvisibleButton("##tool", ImVec2(width, height));
        ImGui::PopID();
        const bool hovered = ImGui::IsItemHovered();
        // Uses the tool chosen before this frame's click, so a newly clicked tile shows as current
        // from the next frame on.
        const bool current = t == tool;
        const ImVec2 end(at.x + width, at.y + height);
        painter.AddRectFilled(at, end, current ? theme::accent : hovered ? theme::hovered_control : theme::idle_control,
                              8);
        const ImVec2 centre((at.x + end.x) / 2, (at.y + end.y) / 2);
        const ImVec2 icon = text_size(theme::Family::Proportional, 20, tile.icon);
        // The icon is centred 8 points above the tile's middle, and the label 14 points below it.
        text_at(painter, theme::Family::Proportional, 20, ImVec2(centre.x - icon.x / 2, centre.y - 8 - icon.y / 2),
                current ? theme::white : theme::light_text, tile.icon);
        const ImVec2 label = text_size(theme::Family::Proportional, 11, tile.label);
        text_at(painter, theme::Family::Proportional, 11, ImVec2(centre.x - label.x / 2, centre.y + 14 - label.y / 2),
                current ? theme::white : weak_text, tile.label);
        if (hovered) {
            ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
            ImGui::SetTooltip("%s", tool_hover_text(t, smooth).c_str());
        }
        if (clicked) tool = t;
    }
}

}  // namespace editor

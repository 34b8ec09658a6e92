/*
 * Draws a horizontal row of equal-width buttons, one per option, and stores the clicked option's
 * value into `chosen`. The three typed wrappers at the end all call one template, for 32-bit and
 * 8-bit values. choice_tile_width splits the available width so that n tiles plus the n − 1 gaps
 * of tile_gap fill it exactly. The template pushes spacing, rounding, a font and per-tile colours,
 * and pops each of them before returning, so the caller's style is left as it was.
 */
#include "editor/choice_tiles.h"

#include <imgui.h>

#include "theme/colors.h"
#include "theme/fonts.h"
#include "theme/ids.h"
#include "theme/theme.h"

namespace editor {
namespace {

constexpr float tile_gap = 3.0f;

template <class T>
void choice_tiles(std::span<const Choice<T>> options, T& chosen) {
    if (options.empty()) return;
    theme::IdScope scope("choice tiles");
    const float width = choice_tile_width(ImGui::GetContentRegionAvail().x, options.size());
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(tile_gap, ImGui::GetStyle().ItemSpacing.y));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 7.0f);
    // Pushing the current font when the themed one is missing keeps the single PopFont below
    // balanced.
    if (ImFont* f = theme::font(theme::Family::Proportional, 13.5f)) ImGui::PushFont(f);
    else ImGui::PushFont(ImGui::GetFont());
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (i > 0) ImGui::SameLine();
        const bool lit = options[i].value == chosen;
        const ImU32 fill = lit ? theme::hovered_control : IM_COL32(0, 0, 0, 0);
        ImGui::PushStyleColor(ImGuiCol_Text, lit ? theme::light_text : theme::muted_text);
        ImGui::PushStyleColor(ImGuiCol_Button, fill);
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, lit ? fill : theme::idle_control);
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, theme::hovered_control);
        // Tiles may share a label, so the index keeps each button's ID distinct.
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::Button(options[i].label.c_str(), ImVec2(width, theme::control_height))) chosen = options[i].value;
        if (ImGui::IsItemHovered()) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        ImGui::PopID();
        ImGui::PopStyleColor(4);
    }
    ImGui::PopFont();
    ImGui::PopStyleVar(2);
}

}  // namespace

float choice_tile_width(float available, std::size_t n) {
    if (n == 0) return available;
    // Example: 300 wide with 3 tiles gives (300 − 2 × 3) / 3 = 98 per tile.
    return (available - tile_gap * static_cast<float>(n - 1)) / static_cast<float>(n);
}

void choice_tiles_page(std::span<const Choice<std::uint32_t>> options, std::uint32_t& chosen) {
    choice_tiles(options, chosen);
}

void choice_tiles_mode(std::span<const Choice<std::uint8_t>> options, std::uint8_t& chosen) {
    choice_tiles(options, chosen);
}

void choice_tiles_fill_style(std::span<const Choice<std::uint8_t>> options, std::uint8_t& chosen) {
    choice_tiles(options, chosen);
}

}  // namespace editor

// "Effect studio": the six parts of a composed effect, each a row of label,
// drop-down and two arrows, under a "Randomize" button. The studio edits a
// copy of the design's effect and writes it back before returning, so the
// preview and the live install see the change in the same frame.

#include <imgui.h>

#include <string>

#include "main/customise_sections.h"
#include "main/effect_studio.h"
#include "main/ui_draw.h"
#include "theme/colors.h"
#include "theme/fonts.h"
#include "theme/icons.h"
#include "theme/widgets.h"

namespace app {

bool arrow_button(float side, const char* glyph, const char* tooltip) {
    ImGui::PushFont(theme::font(theme::Family::Proportional, 14));
    const bool clicked = ImGui::Button(glyph, ImVec2(side, side));
    ImGui::PopFont();
    if (ImGui::IsItemHovered()) {
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        ImGui::SetTooltip("%s", tooltip);
    }
    return clicked;
}

bool randomize_button(std::uint64_t& rng, Fx& fx) {
    if (!theme::secondary_button(theme::icon_label(theme::icon::shuffle, "Randomize"), 0).clicked) return false;
    fx = randomize_fx(rng);
    return true;
}

namespace {

void fx_label_cell(std::string_view label) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::Dummy(ImVec2(fx_label_width, fx_row_height));
    const float text_height = ui::text_size(theme::Family::Proportional, 13, label).y;
    ui::text_at(*ImGui::GetWindowDrawList(), theme::Family::Proportional, 13,
                ImVec2(at.x, at.y + (fx_row_height - text_height) / 2), theme::muted_text, label);
}

void fx_part_picker(const FxRow& row, float row_width, Fx& fx) {
    const std::uint8_t value = fx_part(fx, row.part);
    // Both arrows of this frame step from where the part stood before the list.
    const std::uint8_t previous = fx_step(value, row.options, -1);
    const std::uint8_t next = fx_step(value, row.options, +1);

    const std::string id = "##fx_part" + std::string(row.label);
    ImGui::SetNextItemWidth(fx_dropdown_width(row_width));
    ImGui::PushFont(theme::font(theme::Family::Proportional, 13.5f));
    // Keep the closed box as tall as the arrows beside it.
    const float text_height = ImGui::GetFontSize();
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(ImGui::GetStyle().FramePadding.x, std::max(0.0f, (fx_row_height - text_height) / 2)));
    const std::string shown(fx_part_label(row.part, value));
    ImGui::SetNextWindowSizeConstraints(ImVec2(0, 0), ImVec2(FLT_MAX, fx_dropdown_max_height));
    if (ImGui::BeginCombo(id.c_str(), shown.c_str(), ImGuiComboFlags_HeightLargest)) {
        for (int option = 0; option < row.options; ++option) {
            const auto v = static_cast<std::uint8_t>(option);
            const std::string name = std::string(fx_part_label(row.part, v)) + "##" + std::to_string(option);
            const bool selected = v == value;
            if (ImGui::Selectable(name.c_str(), selected)) set_fx_part(fx, row.part, v);
            if (selected) ImGui::SetItemDefaultFocus();
        }
        ImGui::EndCombo();
    }
    if (ImGui::IsItemHovered()) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    ImGui::PopStyleVar();
    ImGui::PopFont();

    ImGui::SameLine();
    ImGui::PushID(row.label.data(), row.label.data() + row.label.size());
    if (arrow_button(fx_arrow_side, theme::icon::caret_left, "Previous")) set_fx_part(fx, row.part, previous);
    ImGui::SameLine();
    if (arrow_button(fx_arrow_side, theme::icon::caret_right, "Next")) set_fx_part(fx, row.part, next);
    ImGui::PopID();
}

void fx_part_row(const FxRow& row, float row_width, Fx& fx) {
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(fx_row_spacing, ImGui::GetStyle().ItemSpacing.y));
    fx_label_cell(row.label);
    ImGui::SameLine();
    fx_part_picker(row, row_width, fx);
    ImGui::PopStyleVar();
    ui::gap(fx_row_spacing);
}

}  // namespace

void effect_studio_section(AppState& state) {
    auto& motion = state.settings.cursor.motion;
    if (!motion || motion->kind != MotionKind::Fx) return;
    Fx fx = motion->fx;
    section_frame("Effect studio", [&] {
        randomize_button(state.rng, fx);
        ui::gap(8);
        const float row_width = ImGui::GetContentRegionAvail().x - 16;
        for (const FxRow& row : fx_rows) fx_part_row(row, row_width, fx);
    });
    if (!(fx == motion->fx)) motion = Motion::of_fx(fx);
}

}  // namespace app

// The compact customise view's quick controls: the "Cursor size" row with its
// slider, and the "Colour" row of seven swatches.

#include <imgui.h>

#include <algorithm>
#include <string>

#include "main/customise_drawing.h"
#include "main/customise_sections.h"
#include "main/design_kind.h"
#include "main/still_controls.h"
#include "main/ui_draw.h"
#include "theme/colors.h"
#include "theme/slider.h"
#include "theme/theme.h"

namespace app {
namespace {

constexpr float row_text_size = 15;
// Horizontal spacing between swatches, pushed as ItemSpacing.x around the colour row.
constexpr float swatch_gap = 8;

// "Cursor size" on the left, the size in whole pixels at the right end.
void cursor_size_value(float size, float w) {
    // Both texts are drawn straight onto the draw list and take no layout space; the Dummy at the
    // end reserves the row so the slider lands below it. Each text is centred vertically in a row
    // at least control_height tall.
    const ImVec2 row = ImGui::GetCursorScreenPos();
    const std::string value = cursor_size_text(size);
    const ImVec2 label = ui::text_size(theme::Family::Proportional, row_text_size, "Cursor size");
    const float height = std::max(theme::control_height, label.y);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    ui::text_at(painter, theme::Family::Proportional, row_text_size, ImVec2(row.x, row.y + (height - label.y) / 2),
                theme::light_text, "Cursor size");
    const ImVec2 value_size = ui::text_size(theme::Family::Proportional, row_text_size, value);
    ui::text_at(painter, theme::Family::Proportional, row_text_size,
                ImVec2(row.x + w - value_size.x, row.y + (height - value_size.y) / 2), theme::muted_text, value);
    ImGui::Dummy(ImVec2(w, height));
}

// One swatch; true when clicked.
bool colour_swatch(int index, const config::Rgba& color, bool selected, float side) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // Every swatch shares the label "##swatch", so the index keeps their IDs apart.
    ImGui::PushID(index);
    const bool clicked = ImGui::InvisibleButton("##swatch", ImVec2(side, side));
    ImGui::PopID();
    if (ImGui::IsItemHovered()) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    if (ImGui::IsItemVisible()) {
        ImDrawList& painter = *ImGui::GetWindowDrawList();
        // The swatch is painted opaque whatever the colour's own alpha.
        painter.AddRectFilled(at, ImVec2(at.x + side, at.y + side), config::packed({color.r, color.g, color.b, 255}), 6);
        if (selected) {
            // A 2-point ring inside the square grown by 2.5.
            constexpr float grow = 2.5f, width = 2;
            // Each corner is inset by half the width because the stroke is centred on its path:
            // with side 30 the path runs from −1.5 to 31.5, so the ring covers −2.5 to 32.5.
            painter.AddRect(ImVec2(at.x - grow + width / 2, at.y - grow + width / 2),
                            ImVec2(at.x + side + grow - width / 2, at.y + side + grow - width / 2), theme::white, 8, 0,
                            width);
        }
    }
    return clicked;
}

}  // namespace

void cursor_size_slider(AppState& state, float w) {
    auto& size = state.settings.cursor.size;
    cursor_size_value(size, w);
    // The slider writes straight into the design's size within the compact range, with no typed
    // value field.
    theme::slider("##cursor-size", size, compact_size_range.min, compact_size_range.max,
                  {.suffix = "", .step = 0, .value_field = false, .width = w});
}

void color_picker(AppState& state, float w) {
    auto& d = state.settings.cursor;
    // The row sets either the animation hue or the fill, depending on the design; in hue mode the
    // swatches are tinted by the preview's mean hue when a preview exists.
    const bool hue_mode = colour_row_sets_hue(design_moves(d), d.shape);
    const std::optional<float> mean_hue = state.preview ? state.preview->hue : std::nullopt;
    const float side = colour_swatch_side(w);
    // Only the horizontal spacing changes; the vertical keeps the style's value.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(swatch_gap, ImGui::GetStyle().ItemSpacing.y));
    for (std::size_t i = 0; i < colour_swatch_count; ++i) {
        if (i > 0) ImGui::SameLine();
        const float degrees = hue_swatches[i];
        const config::Rgba color = hue_mode ? hue_swatch_color(degrees, mean_hue) : fill_swatches[i];
        const bool selected = hue_mode ? hue_swatch_selected(d.anim_hue, degrees)
                                       : fill_swatch_selected(d.fill, fill_swatches[i]);
        // Only a clicked swatch writes; `selected` was computed before the write, so the ring
        // moves on the next frame.
        if (!colour_swatch(static_cast<int>(i), color, selected, side)) continue;
        if (hue_mode)
            d.anim_hue = degrees;
        else
            d.fill = fill_swatches[i];
    }
    ImGui::PopStyleVar();
}

}  // namespace app

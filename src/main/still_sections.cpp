// The sections of a still design in the expanded customise view: "Shape",
// "Size & angle", "Fill", "Outline" and "Effects".
//
// Sections:
//   shape tiles
//   the sections: shape, size and angle, fill, outline, glow and shadow

#include <imgui.h>

#include <algorithm>
#include <span>
#include <string>

#include "main/customise_drawing.h"
#include "main/customise_sections.h"
#include "main/still_controls.h"
#include "main/ui_draw.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/slider.h"
#include "theme/widgets.h"

namespace app {
namespace {

// ---- shape tiles -----------------------------------------------------------------

constexpr float tile_height = 62;
// The horizontal spacing shape_grid pushes; it must match the gaps shape_tile_width takes off.
constexpr float tile_gap = 6;

// Draws one tile t wide as an invisible button, with a thumbnail and the label beneath. The
// button's id is built from the label, so two entries with the same label would share an id.
void shape_tile(const ShapeTileEntry& entry, config::Shape& shape, const std::vector<std::optional<ShapeTile>>& thumbs,
                float t) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const std::string id = std::string("##shape-") + entry.label;
    const bool clicked = ImGui::InvisibleButton(id.c_str(), ImVec2(t, tile_height));
    const bool hovered = ImGui::IsItemHovered();
    if (hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    // This is read before the click is applied at the end, so a tile clicked this frame shows as
    // chosen only from the next frame.
    const bool chosen = shape == entry.shape;
    // Painting is skipped for clipped tiles, but the button still lays out and takes clicks.
    if (ImGui::IsItemVisible()) {
        ImDrawList& painter = *ImGui::GetWindowDrawList();
        const ImVec2 end(at.x + t, at.y + tile_height);
        if (chosen) {
            // The highlight fill is given premultiplied, so it is turned into the straight-alpha
            // colour the toolkit blends.
            painter.AddRectFilled(at, end, from_premultiplied({58, 19, 11, 64}), 10);
            // The stroke lies inside the tile.
            painter.AddRect(ImVec2(at.x + 0.75f, at.y + 0.75f), ImVec2(end.x - 0.75f, end.y - 0.75f), theme::accent, 10,
                            0, 1.5f);
        } else {
            painter.AddRectFilled(at, end, hovered ? theme::hovered_control : theme::idle_control, 10);
        }
        // The thumbnail area is inset 4 points and is 36 high, which leaves the bottom of the
        // 62-point tile for the label.
        const ImVec2 box(at.x + 4, at.y + 4);
        const ImVec2 box_size(t - 8, 36);
        const ImVec2 box_centre(box.x + box_size.x / 2, box.y + box_size.y / 2);
        // Thumbnails are looked up by the shape's enum value. An index past the vector or an empty
        // entry falls back to the picture icon.
        const auto index = static_cast<std::size_t>(entry.shape);
        const ShapeTile* tile = index < thumbs.size() && thumbs[index] ? &*thumbs[index] : nullptr;
        if (tile && tile->size.x > 0 && tile->size.y > 0) {
            // This scales down to fit but never up. For example, a 60 × 40 thumbnail in a 62 × 36
            // box gets k = min(1.03, 0.9, 1) = 0.9 and is drawn 54 × 36, centred.
            const float k = std::min({box_size.x / tile->size.x, box_size.y / tile->size.y, 1.0f});
            const ImVec2 half(tile->size.x * k / 2, tile->size.y * k / 2);
            painter.AddImage(tile->texture.id(), ImVec2(box_centre.x - half.x, box_centre.y - half.y),
                             ImVec2(box_centre.x + half.x, box_centre.y + half.y));
        } else {
            ui::text_centred(painter, theme::Family::Proportional, 22, box_centre, theme::muted_text,
                             theme::icon::picture);
        }
        // The label is centred 11 points above the tile's bottom edge, white on the chosen tile.
        ui::text_centred(painter, theme::Family::Proportional, 11.5f, ImVec2((at.x + end.x) / 2, end.y - 11),
                         chosen ? theme::white : theme::muted_text, entry.label);
    }
    // The click is written through the reference, so the caller's shape changes within this frame.
    if (clicked) shape = entry.shape;
}

// One row of tiles.
void shape_grid(std::span<const ShapeTileEntry> row, config::Shape& shape,
                const std::vector<std::optional<ShapeTile>>& thumbs, float t) {
    // Only the horizontal spacing changes; the vertical spacing is kept. It must be popped after
    // the row, which is done below.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(tile_gap, ImGui::GetStyle().ItemSpacing.y));
    for (std::size_t i = 0; i < row.size(); ++i) {
        // SameLine keeps the tiles of one row on a single line; each shape_grid call starts a new
        // line.
        if (i > 0) ImGui::SameLine();
        shape_tile(row[i], shape, thumbs, t);
    }
    ImGui::PopStyleVar();
}

}  // namespace

// The chips; a click already shows in the chips after it.
void size_chip_row(float& size, std::span<const SizeChip> chips) {
    // The 6-point gap between chips is pushed and popped around the row.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(6, ImGui::GetStyle().ItemSpacing.y));
    for (std::size_t i = 0; i < chips.size(); ++i) {
        if (i > 0) ImGui::SameLine();
        // Matching uses exact float equality, so a size the slider set between chip values (such
        // as 40) highlights no chip.
        if (theme::chip(size == chips[i].size, chips[i].label).clicked) size = chips[i].size;
    }
    ImGui::PopStyleVar();
}

// ---- the sections ------------------------------------------------------------------

void shape_section(AppState& state) {
    auto& shape = state.settings.cursor.shape;
    section_frame("Shape", [&] {
        // The width is worked out once from the region inside the section frame, so every tile in
        // the grid is the same width.
        const float t = shape_tile_width(ImGui::GetContentRegionAvail().x);
        const std::span<const ShapeTileEntry> all(shape_tiles);
        // Fourteen tiles give rows of 4, 4, 4 and 2; the min stops the last subspan from running
        // past the end.
        for (std::size_t first = 0; first < all.size(); first += shape_tiles_per_row)
            shape_grid(all.subspan(first, std::min(shape_tiles_per_row, all.size() - first)), shape,
                       state.shape_thumbs, t);
    });
}

void size_angle_section(AppState& state) {
    auto& d = state.settings.cursor;
    section_frame("Size & angle", [&] {
        // The slider and the chips below it edit the same d.size, so a chip click also moves the
        // slider.
        theme::slider("Size", d.size, size_range.min, size_range.max, {.suffix = " px"});
        theme::slider("Rotation", d.rotation, rotation_range.min, rotation_range.max, {.suffix = "\xc2\xb0"});
        size_chip_row(d.size, size_chips);
        // The thickness is only hidden for other shapes; its value stays in the design.
        if (has_line_thickness(d.shape))
            theme::slider("Line thickness", d.thickness, thickness_range.min, thickness_range.max);
    });
}

void fill_section(AppState& state) {
    auto& d = state.settings.cursor;
    section_frame("Fill", [&] {
        // With a gradient on, fill serves as the top colour, so only the label changes.
        theme::color_row(d.gradient ? "Top color" : "Color", d.fill);
        ui::gap(4);
        theme::switch_row("Gradient", d.gradient);
        // fill2 is editable only while the gradient is on; otherwise it is kept but not shown.
        if (d.gradient) theme::color_row("Bottom color", d.fill2);
    });
}

void outline_section(AppState& state) {
    auto& d = state.settings.cursor;
    section_frame("Outline", [&] {
        theme::color_row("Color", d.outline);
        // A step of 0.1 lets the width take tenths between 0 and 8.
        theme::slider("Width", d.outline_width, outline_width_range.min, outline_width_range.max,
                      {.suffix = " px", .step = outline_width_step});
    });
}

void glow_shadow_section(AppState& state) {
    auto& d = state.settings.cursor;
    section_frame("Effects", [&] {
        theme::switch_row("Glow", d.glow);
        // The glow colour and size stay in the design while the glow is off.
        if (d.glow) {
            theme::color_row("Glow color", d.glow_color);
            theme::slider("Glow size", d.glow_size, glow_size_range.min, glow_size_range.max, {.suffix = " px"});
        }
        ImGui::Separator();
        theme::switch_row("Drop shadow", d.shadow);
        // The opacity slider runs from 0 to 1 and shows only while the shadow is on.
        if (d.shadow) theme::slider("Shadow strength", d.shadow_opacity, unit_range.min, unit_range.max);
    });
}

}  // namespace app

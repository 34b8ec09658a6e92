// The sections of a moving design: the look picker of the built-in pixel
// animations and motion effects with its animated tiles, the three variants
// of "Tweak it", and "Your cursor" for a pixel cursor of the user's.
//
// Sections:
//   look picker
//   tweak it
//   your cursor
//   the sections

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "main/animation_controls.h"
#include "main/customise_drawing.h"
#include "main/customise_sections.h"
#include "main/panels.h"
#include "main/ui_draw.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/slider.h"
#include "theme/widgets.h"

namespace app {

// ---- look picker -----------------------------------------------------------------

// One tile; tiles outside the visible part of the panel are only allocated.
void effect_picker_list(const LookEntry& entry, float tile_width, std::optional<config::Anim>& anim,
                        std::optional<Motion>& motion, const std::vector<library::GalleryItem>& gallery,
                        const std::vector<std::optional<FrameTextures>>& thumbs, double time,
                        std::vector<std::size_t>& thumb_queue, std::vector<std::size_t>& thumb_seen) {
    // Read before the button, because InvisibleButton moves the layout cursor past the tile.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const ImVec2 size = look_tile_size(tile_width);
    const std::string id = "##look-" + look_label(entry, gallery);
    // The button is submitted for every tile so that the layout and the row wrapping stay the same
    // whether or not the tile is visible. The "##" prefix keeps the label out of sight and makes
    // it the tile's ID.
    const bool clicked = ImGui::InvisibleButton(id.c_str(), size);
    // A tile that is off-screen draws nothing and neither queues nor marks a thumbnail.
    if (!ImGui::IsItemVisible()) return;
    const bool hovered = ImGui::IsItemHovered();
    const bool selected = look_selected(entry, anim, motion);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const ImVec2 end(at.x + size.x, at.y + size.y);
    painter.AddRectFilled(at, end, hovered ? theme::hovered_control : theme::idle_control, 10);

    const ImVec2 box(at.x + 4, at.y + 4);
    const ImVec2 box_size = look_preview_size(tile_width);
    painter.AddRectFilled(box, ImVec2(box.x + box_size.x, box.y + box_size.y), ui::rgb(38, 38, 42), 8);
    if (const auto item = look_gallery_item(entry, gallery)) {
        const std::size_t i = *item;
        // A missing, unloaded or empty thumbnail is queued again on each frame this tile is
        // visible, until it has frames.
        if (i >= thumbs.size() || !thumbs[i] || thumbs[i]->frames.empty()) {
            thumb_queue.push_back(i);
        } else {
            thumb_seen.push_back(i);  // keeps its textures out of the budget's eviction
            const FrameTextures& t = *thumbs[i];
            // All tiles share the same time, so the frame index depends only on that time, the
            // frame count and the thumbnail's frame_ms.
            const auto& frame = t.frames[frame_at(time, t.frames.size(), t.frame_ms)];
            const ImVec2 fitted = look_fitted_size(frame.size, box_size);
            const ImVec2 centre(box.x + box_size.x / 2, box.y + box_size.y / 2);
            painter.AddImage(frame.texture.id(), ImVec2(centre.x - fitted.x / 2, centre.y - fitted.y / 2),
                             ImVec2(centre.x + fitted.x / 2, centre.y + fitted.y / 2));
        }
    }
    ui::text_centred(painter, theme::Family::Proportional, 11.5f, ImVec2((at.x + end.x) / 2, end.y - 10),
                     selected ? theme::white : theme::muted_text, look_label(entry, gallery));
    if (selected)  // the stroke lies inside the tile
        painter.AddRect(ImVec2(at.x + 1, at.y + 1), ImVec2(end.x - 1, end.y - 1), theme::accent, 10, 0, 2);
    if (hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    // A click writes only its own half: anim for a pixel entry, motion otherwise. The other
    // optional is left as it was.
    if (clicked) {
        if (entry.anim)
            anim = entry.anim;
        else
            motion = entry.motion;
    }
}

void effect_picker_section(std::string_view title, std::span<const LookEntry> entries,
                           std::optional<config::Anim>& anim, std::optional<Motion>& motion,
                           const std::vector<library::GalleryItem>& gallery,
                           const std::vector<std::optional<FrameTextures>>& thumbs, double time,
                           std::vector<std::size_t>& thumb_queue, std::vector<std::size_t>& thumb_seen) {
    section_frame(title, [&] {
        const float w = look_tile_width(ImGui::GetContentRegionAvail().x);
        // Horizontal spacing is set to the 6-point gap that look_tile_width assumed, so three
        // tiles fill a row. The vertical spacing is kept unchanged.
        ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(look_tile_gap, ImGui::GetStyle().ItemSpacing.y));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // A new row starts at entries 0, 3, 6 and so on; every other tile joins the current
            // line.
            if (i % look_tiles_per_row != 0) ImGui::SameLine();
            effect_picker_list(entries[i], w, anim, motion, gallery, thumbs, time, thumb_queue, thumb_seen);
        }
        ImGui::PopStyleVar();
    });
}

// ---- tweak it ----------------------------------------------------------------------

namespace {

// The hue circle under the "Color shift" rail, for orientation only.
void hue_strip() {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float width = theme::slider_width;
    // Reserves the strip's 6-point height in the layout, because the rectangles below are drawn
    // straight to the draw list and take no space.
    ImGui::Dummy(ImVec2(width, 6));
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    for (int k = 0; k < hue_strip_columns; ++k) {
        const float x0 = at.x + width * static_cast<float>(k) / hue_strip_columns;
        // Each column's right edge goes 0.5 beyond the next column's start, so adjacent columns
        // overlap and leave no seam from rounding.
        const float x1 = at.x + width * static_cast<float>(k + 1) / hue_strip_columns + 0.5f;
        painter.AddRectFilled(ImVec2(x0, at.y), ImVec2(x1, at.y + 6), packed(hue_strip_color(k)));
    }
}

// Each variant of "Tweak it" switches parts on or off here. Speed and the reset button are on
// unless turned off; the size chips and the hue strip are off unless turned on.
struct TweakLook {
    SliderRange size;
    bool size_chips = false;
    bool speed = true;
    bool hue_strip = false;
    bool reset = true;
};

void tweak_section(std::string_view title, config::CursorConfig& d, const TweakLook& look) {
    section_frame(title, [&] {
        theme::slider("Size", d.size, look.size.min, look.size.max, {.suffix = " px"});
        if (look.size_chips) size_chip_row(d.size, animated_size_chips);
        if (look.speed)
            theme::slider("Speed", d.anim_speed, speed_range.min, speed_range.max,
                          {.suffix = "\xc3\x97", .step = speed_step});
        theme::slider("Color shift", d.anim_hue, hue_range.min, hue_range.max, {.suffix = "\xc2\xb0"});
        if (look.hue_strip) hue_strip();
        // Reset puts only speed and hue back; size is kept.
        if (look.reset && ImGui::Button("Reset tweaks")) {
            d.anim_speed = 1.0f;
            d.anim_hue = 0;
        }
        // Guarded by look.reset as well, so that without the button the hover test does not act on
        // the hue strip or the slider above.
        if (look.reset && ImGui::IsItemHovered()) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    });
}

}  // namespace

void animated_tweak_section(AppState& state) {
    // The full variant, with chips, the hue strip, speed and reset.
    tweak_section("Tweak it", state.settings.cursor, {.size = animated_size_range, .size_chips = true, .hue_strip = true});
}

void motion_tweak_section(AppState& state) {
    // For motions: no chips, no hue strip and no reset button.
    tweak_section("Tweak it", state.settings.cursor, {.size = animated_size_range, .reset = false});
}

void pixel_tweak_section(AppState& state) {
    auto& d = state.settings.cursor;
    // Speed is offered only for art with two or more frames; without art or with one frame, speed
    // is hidden.
    const bool moves = d.art && d.art->frames.size() >= 2;
    tweak_section("Tweak it", d, {.size = pixel_cursor_size_range, .speed = moves});
}

// ---- your cursor -------------------------------------------------------------------

void edit_in_create_buttons(bool& edit, bool& template_instead) {
    // Each button only sets its flag; the caller acts on it.
    if (ImGui::Button(theme::icon_label(theme::icon::pencil, "Edit in Create").c_str())) edit = true;
    if (ImGui::IsItemHovered()) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    ImGui::SameLine();
    if (ImGui::Button("Use a template instead")) template_instead = true;
    if (ImGui::IsItemHovered()) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
}

void pixel_cursor_section(AppState& state, bool& edit, bool& template_instead) {
    const auto& art = state.settings.cursor.art;
    section_frame("Your cursor", [&] {
        // Without art, only the two buttons are shown.
        if (art) {
            ui::label(art->name, 16, theme::white, theme::Family::Bold);
            ui::label(pixel_cursor_summary(art->smooth, art->w, art->h, art->frames.size()), theme::body.size,
                      theme::muted_text);
        }
        edit_in_create_buttons(edit, template_instead);
    });
}

// ---- the sections ------------------------------------------------------------------

void animation_section(AppState& state) {
    // Read once and passed to every tile, so all thumbnails animate in step.
    const double time = ImGui::GetTime();
    auto& d = state.settings.cursor;
    const bool moving = d.motion.has_value();
    // A design with a motion picks from the motion effects; one without picks from the pixel
    // animations.
    const std::vector<LookEntry> looks = moving ? smooth_looks() : pixel_looks();
    effect_picker_section(moving ? "Smooth animation" : "Pixel animation", looks, d.anim, d.motion, state.gallery,
                          state.gallery_thumbs, time, state.thumb_queue, state.thumb_seen);
    ui::gap(10);
    animated_tweak_section(state);
    // Wrapped, so that a narrow panel cuts nothing off.
    ImGui::PushTextWrapPos(0);
    ImGui::PushFont(theme::font(theme::Family::Proportional, 12));
    ImGui::PushStyleColor(ImGuiCol_Text, theme::muted_text);
    ImGui::TextWrapped("%s", "Animated cursors play natively on Windows and keep animating after you close Morlo.");
    ImGui::PopStyleColor();
    ImGui::PopFont();
    ImGui::PopTextWrapPos();
}

}  // namespace app

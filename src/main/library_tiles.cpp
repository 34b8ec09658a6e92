// Sections:
//   tile arithmetic
//   the tile
//   rows of gallery items and of saved cursors, with their menus
//   notes for an empty list

#include "main/library_tiles.h"

#include <algorithm>
#include <cmath>

#include "main/design_actions.h"
#include "main/panels.h"
#include "main/ui_draw.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/widgets.h"

namespace app {
namespace {

constexpr ImU32 card_fill = IM_COL32(22, 22, 24, 255);
constexpr ImU32 card_hovered = IM_COL32(30, 30, 33, 255);
constexpr ImU32 dark_backdrop = IM_COL32(14, 14, 15, 255);
constexpr ImU32 light_backdrop = IM_COL32(218, 220, 226, 255);
constexpr float name_size = 12.5f;

float snap(float v) { return std::floor(v + 0.5f); }

}  // namespace

// ---- tile arithmetic -----------------------------------------------------------------

ImU32 tile_backdrop(const library::GalleryItem& item) {
    // Pixel-collection items always get pixel_backdrop, whatever their dark flag; other items
    // choose by dark.
    if (item.collection == library::Collection::Pixel) return pixel_backdrop;
    if (item.dark) return dark_backdrop;
    return light_backdrop;
}

float tile_image_scale(ImVec2 box, ImVec2 frame, bool hovered) {
    const float most = hovered ? 1.08f : 1.0f;
    // The smallest of the two fitting ratios and the cap: a 64 × 32 frame in a 100 × 80 box gives
    // min(1.56, 2.5, 1.0) = 1.0, or 1.08 while hovered, while a 200 × 100 frame gives 0.5 either
    // way.
    return std::min({box.x / frame.x, box.y / frame.y, most});
}

float tile_name_left(float left, float w, float name_width) {
    // A name wider than w − 10 starts 5 in from the tile's edge, where draw_tile's clip rectangle
    // begins: with left 0 and w 100, a 60-wide name starts at 20 and a 120-wide one at 50 − 45 =
    // 5.
    return left + w / 2 - std::min(name_width, w - 10) / 2;
}

// ---- the tile -------------------------------------------------------------------------

TileResponse draw_tile(float w, float h, std::string_view name, const FrameTextures* thumbnail, ImU32 backdrop,
                       bool selected, double time) {
    const ImVec2 r0 = ImGui::GetCursorScreenPos();
    const ImVec2 r1(r0.x + w, r0.y + h);
    TileResponse r;
    // The button comes first, so the layout advances by the whole tile and clicks and hover
    // register even when nothing gets painted.
    r.clicked = ImGui::InvisibleButton("tile", ImVec2(w, h));
    r.hovered = ImGui::IsItemHovered();
    r.min = r0;
    r.max = r1;
    // Off-screen tiles stop here, with their response already filled in.
    if (!ImGui::IsItemVisible()) return r;

    ImDrawList& painter = *ImGui::GetWindowDrawList();
    painter.AddRectFilled(r0, r1, r.hovered ? card_hovered : card_fill, 12);
    // The backdrop is inset 6 on three sides and ends 28 above the bottom, leaving a strip for the
    // name.
    painter.AddRectFilled(ImVec2(r0.x + 6, r0.y + 6), ImVec2(r0.x + w - 6, r0.y + h - 28), backdrop, 9);

    if (thumbnail && !thumbnail->frames.empty()) {
        // frame_at picks the frame for the given time, so the thumbnail animates as frames are
        // redrawn.
        const auto& frame = thumbnail->frames[frame_at(time, thumbnail->frames.size(), thumbnail->frame_ms)];
        // The image box sits 6 inside the backdrop and ends 34 above the tile's bottom.
        const ImVec2 box0(r0.x + 12, r0.y + 12), box1(r1.x - 12, r1.y - 34);
        const float s = tile_image_scale(ImVec2(box1.x - box0.x, box1.y - box0.y), frame.size, r.hovered);
        const ImVec2 size(frame.size.x * s, frame.size.y * s);
        const ImVec2 at(snap((box0.x + box1.x - size.x) / 2), snap((box0.y + box1.y - size.y) / 2));
        painter.AddImage(frame.texture.id(), at, ImVec2(at.x + size.x, at.y + size.y));
    }

    const ImVec2 text = ui::text_size(theme::Family::Proportional, name_size, name);
    // Clipped 5 inside the card, so a long name is cut off instead of running over the
    // neighbouring tile.
    painter.PushClipRect(ImVec2(r0.x + 5, r0.y + 5), ImVec2(r1.x - 5, r1.y - 5), true);
    ui::text_at(painter, theme::Family::Proportional, name_size,
                ImVec2(tile_name_left(r0.x, w, text.x), r1.y - 14 - text.y / 2),
                selected ? theme::white : theme::light_text, name);
    painter.PopClipRect();

    // The selected ring is 2 thick and inset by 1; the hover ring is 1 thick and inset by half a
    // point so it falls on pixel centres. Selection wins over hover.
    if (selected) painter.AddRect(ImVec2(r0.x + 1, r0.y + 1), ImVec2(r1.x - 1, r1.y - 1), theme::accent, 12, 0, 2);
    else if (r.hovered)
        painter.AddRect(ImVec2(r0.x + 0.5f, r0.y + 0.5f), ImVec2(r1.x - 0.5f, r1.y - 0.5f), theme::hovered_control, 12,
                        0, 1);
    if (r.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    return r;
}

// ---- rows of gallery items and of saved cursors, with their menus -------------------------

bool is_favorite(const AppState& state, std::size_t gallery_index) {
    const auto& favorites = state.settings.favorites;
    // Exact, case-sensitive match of the item's name against the favourites; gallery_index must
    // lie within state.gallery.
    return std::find(favorites.begin(), favorites.end(), state.gallery[gallery_index].name) != favorites.end();
}

GalleryRowReport gallery_tiles(float spacing, std::span<const std::size_t> row, AppState& state, float w, float h,
                               double time) {
    GalleryRowReport report;
    for (std::size_t k = 0; k < row.size(); ++k) {
        const std::size_t i = row[k];
        if (k > 0) ImGui::SameLine(0, spacing);
        const library::GalleryItem& item = state.gallery[i];
        const FrameTextures* thumbnail = nullptr;
        // gallery_thumbs may be shorter than the gallery or hold empty entries, and either way the
        // tile has no thumbnail yet.
        if (i < state.gallery_thumbs.size() && state.gallery_thumbs[i]) thumbnail = &*state.gallery_thumbs[i];
        const bool visible = ImGui::IsRectVisible(ImVec2(w, h));
        // Only visible tiles are queued for a thumbnail or marked as seen, and this repeats on
        // every frame they stay visible.
        if (!thumbnail && visible) state.thumb_queue.push_back(i);
        if (thumbnail && visible) state.thumb_seen.push_back(i);
        // Selected only while the current cursor still equals the item's preset, so changing the
        // cursor afterwards clears the highlight.
        const bool selected = state.selected_item == i && same_as_preset(item.config, state.settings.cursor);

        // The item's index as the ID keeps each tile's "tile" button and "menu" popup apart from
        // the others'.
        ImGui::PushID(static_cast<int>(i));
        const TileResponse tile = draw_tile(w, h, item.name, thumbnail, tile_backdrop(item), selected, time);
        if (tile.clicked) report.clicked = i;
        if (ImGui::BeginPopupContextItem("menu")) {
            favorite_menu(is_favorite(state, i), report.favorite, i);
            ImGui::EndPopup();
        }
        ImGui::PopID();
    }
    return report;
}

// Unlike gallery_tiles, this row queues no thumbnails and only reads the state.
std::optional<SavedCursorReport> my_cursor_tiles(float spacing, std::span<const std::size_t> row,
                                                 const AppState& state, const std::optional<std::string>& design_art_id,
                                                 float w, float h, double time) {
    std::optional<SavedCursorReport> report;
    for (std::size_t k = 0; k < row.size(); ++k) {
        const std::size_t j = row[k];
        if (k > 0) ImGui::SameLine(0, spacing);
        const config::PixelArt& cursor = state.my_cursors[j];
        const FrameTextures* thumbnail = nullptr;
        if (j < state.my_cursor_thumbs.size() && state.my_cursor_thumbs[j]) thumbnail = &*state.my_cursor_thumbs[j];
        const bool selected = design_art_id && *design_art_id == cursor.id;

        ImGui::PushID(static_cast<int>(j));
        const TileResponse tile = draw_tile(w, h, cursor.name, thumbnail, pixel_backdrop, selected, time);
        // The menu is handled after the click, so an entry chosen there replaces a Use report from
        // the same frame.
        if (tile.clicked) report = SavedCursorReport{SavedCursorAction::Use, j};
        if (tile.hovered) ImGui::SetTooltip("Right-click to edit or delete");
        if (ImGui::BeginPopupContextItem("menu")) {
            my_cursor_menu(report, j);
            ImGui::EndPopup();
        }
        ImGui::PopID();
    }
    return report;
}

void favorite_menu(bool favorite, std::optional<std::size_t>& out, std::size_t item) {
    const std::string text = favorite ? theme::icon_label(theme::icon::broken_heart, "Remove from favorites")
                                      : theme::icon_label(theme::icon::heart, "Add to favorites");
    if (ImGui::Selectable(text.c_str())) out = item;
}

void my_cursor_menu(std::optional<SavedCursorReport>& out, std::size_t cursor) {
    struct Entry {
        const char* icon;
        const char* label;
        SavedCursorAction action;
    };
    // Listed in the order shown, which differs from the enum's numbering.
    static constexpr Entry entries[] = {
        {theme::icon::pencil, "Edit", SavedCursorAction::Edit},
        {theme::icon::two_sheets, "Duplicate", SavedCursorAction::Duplicate},
        {theme::icon::bin, "Delete", SavedCursorAction::Delete},
    };
    for (const Entry& e : entries)
        if (ImGui::Selectable(theme::icon_label(e.icon, e.label).c_str())) out = SavedCursorReport{e.action, cursor};
}

// ---- notes for an empty list --------------------------------------------------------------

void empty_state(std::string_view title, std::uint8_t& page) {
    // Taken before anything is laid out, so the closing divider spans the whole width.
    const float width = ImGui::GetContentRegionAvail().x;
    ui::label(title, 12.5f, theme::muted_text);
    ui::gap(2);
    // A wrap position of 0 wraps at the right edge of the content region.
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted("Draw your own cursor in the Create tab and save it. It will show up here.");
    ImGui::PopTextWrapPos();
    // Page 1 is the cursor editor, as nav_panel sets it.
    if (ImGui::Button(theme::icon_label(theme::icon::paint_brush, "Open the editor").c_str())) page = 1;
    if (ImGui::IsItemHovered()) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    ui::gap(12);
    ui::divider(width);
}

void no_favorites_note() {
    ui::centred_label("No favorites yet", 15, theme::light_text);
    ui::centred_label("Pick a cursor and press the heart next to its name, or right-click any cursor.", 14,
                      theme::muted_text);
}

void no_match_note(std::uint8_t& collection, std::string& search_text) {
    ui::centred_label("No cursors match", 15, theme::light_text);
    ui::centred_label("Try another word, or clear the filter.", 14, theme::muted_text);
    ui::gap(8);
    const char* text = "Clear search and filter";
    // The button's width is measured by hand, label plus frame padding on both sides, to centre
    // it; when it doesn't fit, it stays at the left.
    const float w = ui::text_size(theme::Family::Proportional, 14, text).x + 2 * ImGui::GetStyle().FramePadding.x;
    const float avail = ImGui::GetContentRegionAvail().x;
    if (w < avail) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (avail - w) / 2);
    if (theme::secondary_button(text, 0).clicked) {
        search_text.clear();
        // 255 is all_collections, the picker's "All".
        collection = 255;
    }
}

}  // namespace app

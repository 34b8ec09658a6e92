#pragma once
// The library's tiles: a rounded card with the design's animated thumbnail
// on a backdrop and its name beneath; the rows of gallery tiles and of saved
// cursors, their right-click menus, and the notes shown when nothing is
// listed. The rows only report what was clicked or chosen; the library list
// carries it out.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <imgui.h>

#include "library/gallery.h"
#include "main/app_state.h"

namespace app {

// What may be done to a saved cursor, as its tile and menu report it.
enum class SavedCursorAction : std::uint8_t { Use = 0, Edit = 1, Delete = 2, Duplicate = 3 };

struct SavedCursorReport {
    SavedCursorAction action;
    std::size_t index;  // into AppState.my_cursors
};

struct GalleryRowReport {
    std::optional<std::size_t> clicked;
    std::optional<std::size_t> favorite;  // its menu entry was chosen
};

struct TileResponse {
    bool clicked = false;
    bool hovered = false;
    ImVec2 min{}, max{};
};

inline constexpr ImU32 pixel_backdrop = IM_COL32(38, 38, 42, 255);

// The backdrop a gallery item's tile shows its thumbnail on.
ImU32 tile_backdrop(const library::GalleryItem& item);

// How much a frame is scaled in a box: to fit, never enlarged except by 8 %
// while hovered.
float tile_image_scale(ImVec2 box, ImVec2 frame, bool hovered);

// The left edge of a name `name_width` wide, centred on a tile of width w at
// `left` as if it were at most w − 10 wide.
float tile_name_left(float left, float w, float name_width);

// One tile at the layout's cursor, w × h.
TileResponse draw_tile(float w, float h, std::string_view name, const FrameTextures* thumbnail, ImU32 backdrop,
                       bool selected, double time);

// The item shows as a favourite: its name is one of the favourites, exactly.
bool is_favorite(const AppState& state, std::size_t gallery_index);

// One row of gallery tiles, `spacing` apart.
GalleryRowReport gallery_tiles(float spacing, std::span<const std::size_t> row, AppState& state, float w, float h,
                               double time);

// One row of saved-cursor tiles; `design_art_id` marks the selected one.
std::optional<SavedCursorReport> my_cursor_tiles(float spacing, std::span<const std::size_t> row,
                                                 const AppState& state, const std::optional<std::string>& design_art_id,
                                                 float w, float h, double time);

// The content of a gallery tile's menu; reports the item when chosen.
void favorite_menu(bool is_favorite, std::optional<std::size_t>& out, std::size_t item);

// The content of a saved cursor's menu.
void my_cursor_menu(std::optional<SavedCursorReport>& out, std::size_t cursor);

// "Nothing here yet" with the way to the editor.
void empty_state(std::string_view title, std::uint8_t& page);
void no_favorites_note();
// Clears the search and the collection filter from its button.
void no_match_note(std::uint8_t& collection, std::string& search_text);

}  // namespace app

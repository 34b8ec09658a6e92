#pragma once
// The library's scrolling list: the row of pack cards, the section heading,
// and the grid of gallery tiles or of the user's saved cursors.

#include <cstdint>
#include <optional>
#include <string_view>

#include "library/collection.h"
#include "main/app_state.h"

namespace app {

struct GridGeometry {
    int columns = 0;
    float tile_width = 0;
    float tile_height = 0;
};

// Columns ⌊(A + 10) / 160⌋, and 3 when that is below 4; tiles 10 apart,
// whole points wide, 0.72 × their width + 30 high, rounded down.
GridGeometry grid_geometry(float available_width);

// The section heading's title for the tab and the collection filter.
std::string_view section_title(std::uint8_t library_tab, std::uint8_t collection);

// The list inside the page's scroll area.
void library_grid(AppState& state, const FrameInput& in);

// The horizontally scrolling row of pack cards; the card clicked, if any.
std::optional<library::Collection> pack_cards_row(AppState& state, double time, float width);

// The nine cards at the layout's cursor, 12 apart.
std::optional<library::Collection> pack_cards(AppState& state, double time);

// The heading row, with "Show all" while a collection filters "All packs".
void collection_heading(std::string_view title, std::uint8_t library_tab, std::uint8_t& collection);

}  // namespace app

#pragma once
// What the library page's clicks and menu choices change in the state:
// tabs, the collection filter, pack cards, gallery items, "Surprise me",
// the upload, and the actions on a saved cursor.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "library/collection.h"
#include "library/gallery.h"
#include "main/app_state.h"
#include "main/library_tiles.h"

namespace app {

// A click on tab 0 "All packs", 1 "Favorites" or 2 "My cursors". Leaving
// the "My cursors" collection or entering its tab clears the filter.
void click_tab(AppState& state, std::uint8_t tab);

// A collection picked in the picker (0 … 31, 255 for "All"): the filter
// takes it, "My cursors" goes with its tab and every other with "All
// packs", and the picker closes. nothing_picked changes nothing.
void apply_picker_report(AppState& state, std::uint8_t report);

// A pack card clicked: its collection on "All packs", or all collections
// when it was already the filter.
void click_pack_card(AppState& state, library::Collection collection);

// A gallery tile clicked: its design becomes the current one, keeping the
// current size and image path.
void choose_gallery_item(AppState& state, std::size_t index);

// Use, edit, delete or duplicate a saved cursor.
void carry_out(AppState& state, SavedCursorReport report);

// Replaces the design by a random one.
void surprise_me(AppState& state);

// The open-file dialog for an image; a chosen file is imported.
void upload_image(AppState& state);

// The filter of the upload dialog.
platform::FileFilter image_file_filter();

struct PackCard {
    library::Collection collection;
    std::string_view cover;  // the cover item's name; empty: the collection's first item
};

// The nine pack cards, in order.
std::span<const PackCard> pack_cards_list();

// The card's cover: the first item of the collection with the cover's name,
// else the collection's first item; none for an empty collection.
std::optional<std::size_t> pack_cover(const std::vector<library::GalleryItem>& gallery, const PackCard& card);

}  // namespace app

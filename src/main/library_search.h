#pragma once
// Narrowing the library: the search field, the filter that turns the
// gallery into the indices to show, and the collection picker.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "library/collection.h"
#include "library/gallery.h"
#include "main/app_state.h"

namespace app {

inline constexpr std::uint8_t all_collections = 255;
// What the picker reports in a frame where nothing was picked.
inline constexpr std::uint8_t nothing_picked = 254;

inline constexpr std::uint8_t tab_all_packs = 0;
inline constexpr std::uint8_t tab_favorites = 1;
inline constexpr std::uint8_t tab_my_cursors = 2;

// The text with Unicode's full lower-case mapping (not case folding: "ß"
// stays "ß"), as in the root locale.
std::string lower_case(std::string_view text);

// The search text with white space (Unicode's White_Space) trimmed from both
// ends, then lower-cased.
std::string search_query(std::string_view text);

// The library shows the user's own cursors instead of gallery items.
bool my_cursors_view(std::uint8_t library_tab, std::uint8_t collection);

// From index `from` on, the next gallery index the filter lets through, or
// the gallery's size when none is left. The query is already trimmed and
// lower-cased.
std::size_t gallery_filter_next(std::size_t from, std::uint8_t collection, const std::vector<library::GalleryItem>& gallery,
                                std::string_view query, const AppState& state, bool my_view);

// Every index the filter lets through, ascending.
std::vector<std::size_t> filter_gallery(std::uint8_t collection, const std::vector<library::GalleryItem>& gallery,
                                        std::string_view query, const AppState& state, bool my_view);

// The name a collection value shows: a collection's own name, "All" for 255.
std::string_view collection_label(std::uint8_t collection);

struct PickerGroup {
    std::string_view label;
    std::span<const library::Collection> collections;
};

// The picker's groups, in the order shown.
std::span<const PickerGroup> picker_groups();

// A chip's count: the gallery items of the collection, or the saved cursors
// for "My cursors".
std::size_t chip_count(library::Collection c, const std::vector<library::GalleryItem>& gallery,
                       std::size_t saved_cursors);

// "{name}  {count}".
std::string chip_label(library::Collection c, std::size_t count);

// The search box's row, `box_width` being the whole box's width.
void search_bar(float box_width, std::string& search_text);

// The icon and the text field, filling the rest of the row.
void search_field(std::string& search_text);

// The picker's content; returns the collection picked this frame (0 … 31,
// 255 for "All") or nothing_picked.
std::uint8_t collection_picker(std::uint8_t collection, const std::vector<library::GalleryItem>& gallery,
                               std::size_t saved_cursors, float width);

}  // namespace app

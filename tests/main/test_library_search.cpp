// The library's search and collection filter over the real gallery.
#include "app_fixture.h"

#include <algorithm>
#include <set>

#include "library/gallery.h"
#include "main/library_search.h"

using namespace app_test;
using library::Collection;

namespace {

constexpr auto fire = static_cast<std::uint8_t>(Collection::Fire);

// Builds the list the way the page does: the tab and collection decide whether the My cursors view
// applies, and the typed text is turned into a query first.
std::vector<std::size_t> listed(const app::AppState& state, std::string_view typed) {
    const bool my_view = app::my_cursors_view(state.library_tab, state.collection);
    return app::filter_gallery(state.collection, state.gallery, app::search_query(typed), state, my_view);
}

std::vector<std::string> names(const app::AppState& state, const std::vector<std::size_t>& indices) {
    std::vector<std::string> out;
    for (auto i : indices) out.push_back(state.gallery[i].name);
    return out;
}

}  // namespace

TEST(GalleryFilter, SpacesAloneListEveryItemOfTheCollection) {
    Harness h;
    auto state = h.create();
    // A query of only spaces acts as empty and lists all 523 gallery items.
    EXPECT_EQ(listed(state, "   ").size(), 523u);
    state.collection = fire;
    const auto fire_items = listed(state, " ");
    EXPECT_EQ(fire_items.size(), 27u);
    for (auto i : fire_items) EXPECT_EQ(state.gallery[i].collection, Collection::Fire);
    // The indices come back in ascending order, so the gallery's own order is kept.
    EXPECT_TRUE(std::is_sorted(fire_items.begin(), fire_items.end()));
}

TEST(GalleryFilter, TheSearchIgnoresCaseAndSpacesAroundAndMatchesInsideWords) {
    Harness h;
    auto state = h.create();
    const auto plain = listed(state, "flame");
    ASSERT_FALSE(plain.empty());
    // Upper case and surrounding spaces give the same list as the plain query.
    EXPECT_EQ(listed(state, "FLAME"), plain);
    EXPECT_EQ(listed(state, "  Flame  "), plain);
    for (const auto& n : names(state, plain)) EXPECT_NE(app::lower_case(n).find("flame"), std::string::npos) << n;
    // The end of a word: "Hellfire" and "Soul Fire" both hold "fire".
    const auto fire_names = names(state, listed(state, "fire"));
    EXPECT_NE(std::find(fire_names.begin(), fire_names.end(), "Hellfire"), fire_names.end());
    EXPECT_NE(std::find(fire_names.begin(), fire_names.end(), "Soul Fire"), fire_names.end());
}

TEST(GalleryFilter, SearchAndCollectionCombine) {
    Harness h;
    auto state = h.create();
    state.collection = static_cast<std::uint8_t>(Collection::Smooth);
    // The search is restricted to Smooth, and the two matches appear in gallery order.
    EXPECT_EQ(names(state, listed(state, "flame")), (std::vector<std::string>{"Blue Flame", "Shadow Flame"}));
}

TEST(GalleryFilter, OnlyNamesAreSearchedNeverCollections) {
    Harness h;
    auto state = h.create();
    // "Classic White" is a Classic item; "classic white" finds it, "classic arrow" matches nothing.
    EXPECT_EQ(names(state, listed(state, "classic white")), std::vector<std::string>{"Classic White"});
    // A query is matched against names only, so putting a collection's name in front of a word
    // gives no match.
    EXPECT_TRUE(listed(state, "samurai katana").empty());
    EXPECT_TRUE(listed(state, "pixel rainbow").empty());
}

TEST(GalleryFilter, TheFavoritesTabListsFavoritesByExactName) {
    Harness h;
    auto state = h.create();
    state.library_tab = app::tab_favorites;
    EXPECT_TRUE(listed(state, "").empty());

    state.settings.favorites = {"Comet", "No Such Cursor", "hellfire"};
    // "Comet" names three items; a name in another case is no favourite.
    const auto shown = names(state, listed(state, ""));
    // Every item named Comet is listed. "No Such Cursor" is silently skipped, and "hellfire" does
    // not match "Hellfire".
    EXPECT_EQ(shown, (std::vector<std::string>{"Comet", "Comet", "Comet"}));

    // With "Fire" selected only its favourites show: none of these is in Fire.
    state.collection = fire;
    // Favorites are also limited by the collection filter.
    EXPECT_TRUE(listed(state, "").empty());
}

TEST(GalleryFilter, TheMyCursorsViewListsNoGalleryItem) {
    Harness h;
    auto state = h.create();
    state.library_tab = app::tab_my_cursors;
    // My cursors lists no gallery items, whether it is reached through the tab or through the My
    // cursors collection on All packs.
    EXPECT_TRUE(listed(state, "").empty());
    state.library_tab = app::tab_all_packs;
    state.collection = static_cast<std::uint8_t>(Collection::MyCursors);
    EXPECT_TRUE(app::my_cursors_view(state.library_tab, state.collection));
    EXPECT_TRUE(listed(state, "").empty());
}

TEST(CollectionPicker, GroupsHoldEveryCollectionOnceInTheirOrder) {
    std::set<Collection> seen;
    std::vector<std::string_view> labels;
    for (const auto& g : app::picker_groups()) {
        labels.push_back(g.label);
        for (auto c : g.collections) EXPECT_TRUE(seen.insert(c).second) << library::collection_name(c);
    }
    // 32 collections appear in total, and the set insert fails the test if any collection appears
    // twice.
    EXPECT_EQ(seen.size(), 32u);
    EXPECT_EQ(labels, (std::vector<std::string_view>{"Effects", "Animated", "Collections", "Simple", "Yours"}));
    EXPECT_EQ(app::picker_groups()[0].collections.front(), Collection::Fire);
    EXPECT_EQ(app::picker_groups()[0].collections.back(), Collection::Weapons);
}

TEST(CollectionPicker, ChipsCountTheirItemsAndMyCursorsCountsTheSavedOnes) {
    Harness h;
    auto state = h.create();
    // A chip label is the collection name, two spaces, then the count.
    EXPECT_EQ(app::chip_label(Collection::Neon, app::chip_count(Collection::Neon, state.gallery, 0)), "Neon  31");
    EXPECT_EQ(app::chip_count(Collection::BigClear, state.gallery, 0), 16u);
    EXPECT_EQ(app::chip_count(Collection::Signature, state.gallery, 0), 20u);
    // For My cursors, the count is the third argument, the number of saved cursors, not a count
    // taken from the gallery.
    EXPECT_EQ(app::chip_count(Collection::MyCursors, state.gallery, 5), 5u);
    EXPECT_EQ(app::collection_label(255), "All");
    // collection_label takes the stored byte; 255 reads as "All".
    EXPECT_EQ(app::collection_label(31), "Big & Clear");
}

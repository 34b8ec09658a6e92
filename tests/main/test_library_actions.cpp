// What the library page's clicks change: tabs and the collection filter,
// pack cards, gallery tiles, saved cursors and the upload.
#include "app_fixture.h"

#include "library/saved_cursors.h"
#include "main/library_actions.h"
#include "main/library_search.h"

using namespace app_test;
using library::Collection;

namespace {

// The state keeps its collection filter as a byte, so each Collection is cast before it is
// compared with it or stored in it.
constexpr auto fire = static_cast<std::uint8_t>(Collection::Fire);
constexpr auto my_cursors = static_cast<std::uint8_t>(Collection::MyCursors);

// Makes an 8×8 design with a given id and name. The tests use it as a saved custom cursor, as the
// design on the current cursor and as a list entry whose file does not exist.
config::PixelArt art(std::string id, std::string name) {
    config::PixelArt a = config::PixelArt::new_art(8, 8);
    a.id = std::move(id);
    a.name = std::move(name);
    return a;
}

// Finds a gallery item by its exact name. If the name is missing, ADD_FAILURE records the failure
// without stopping the test, and index 0 is returned so the test can keep running.
std::size_t index_of(const app::AppState& state, std::string_view name) {
    for (std::size_t i = 0; i < state.gallery.size(); ++i)
        if (state.gallery[i].name == name) return i;
    ADD_FAILURE() << name;
    return 0;
}

}  // namespace

TEST(LibraryTabs, TabAndFilterMoveTogether) {
    struct Case {
        const char* what;
        std::uint8_t tab_before, collection_before, clicked, tab_after, collection_after;
    };
    // Going by the case names, tab 0 is All packs, 1 is Favorites and 2 is My cursors, and 255 is
    // the cleared filter. Fire survives a move between tabs 0 and 1. The My cursors collection is
    // dropped when leaving tab 2, and clicking tab 2 drops any filter.
    const Case cases[] = {
        {"My cursors clears a filter", 0, fire, 2, 2, 255},
        {"Favorites keeps Fire", 0, fire, 1, 1, fire},
        {"Favorites leaves the My cursors collection", 2, my_cursors, 1, 1, 255},
        {"All packs leaves the My cursors collection", 2, my_cursors, 0, 0, 255},
        {"All packs keeps Fire", 1, fire, 0, 0, fire},
    };
    Harness h;
    auto state = h.create();
    // Each case runs on the same state but sets both the tab and the collection first, so nothing
    // carries over from the case before.
    for (const auto& c : cases) {
        state.library_tab = c.tab_before;
        state.collection = c.collection_before;
        app::click_tab(state, c.clicked);
        EXPECT_EQ(state.library_tab, c.tab_after) << c.what;
        EXPECT_EQ(state.collection, c.collection_after) << c.what;
    }
}

TEST(LibraryTabs, APickedChipSetsTheFilterAndItsTabAndClosesThePicker) {
    Harness h;
    auto state = h.create();
    state.collection_picker_open = true;
    state.library_tab = app::tab_favorites;
    // A frame where no chip was picked must change nothing: the picker stays open and the tab
    // stays as it was.
    app::apply_picker_report(state, app::nothing_picked);
    EXPECT_TRUE(state.collection_picker_open);
    EXPECT_EQ(state.library_tab, app::tab_favorites);

    // Picking the My cursors collection also moves the page to the My cursors tab.
    app::apply_picker_report(state, my_cursors);
    EXPECT_EQ(state.collection, my_cursors);
    EXPECT_EQ(state.library_tab, app::tab_my_cursors);
    EXPECT_FALSE(state.collection_picker_open);

    state.collection_picker_open = true;
    // Picking an ordinary collection such as Fire goes to All packs, even when the current tab is
    // My cursors.
    app::apply_picker_report(state, fire);
    EXPECT_EQ(state.collection, fire);
    EXPECT_EQ(state.library_tab, app::tab_all_packs);
    // Only the filter is checked here; picking all_collections clears it.
    app::apply_picker_report(state, app::all_collections);
    EXPECT_EQ(state.collection, app::all_collections);
}

TEST(PackCards, ASecondClickShowsEverythingAgainAndAnotherCardSwitches) {
    Harness h;
    auto state = h.create();
    state.library_tab = app::tab_favorites;
    // A card click from Favorites sets the filter and moves to All packs.
    app::click_pack_card(state, Collection::Samurai);
    EXPECT_EQ(state.collection, static_cast<std::uint8_t>(Collection::Samurai));
    EXPECT_EQ(state.library_tab, app::tab_all_packs);
    app::click_pack_card(state, Collection::Kintsugi);
    EXPECT_EQ(state.collection, static_cast<std::uint8_t>(Collection::Kintsugi));
    // Clicking the card whose collection is already the filter clears the filter back to
    // all_collections.
    app::click_pack_card(state, Collection::Kintsugi);
    EXPECT_EQ(state.collection, app::all_collections);
}

TEST(PackCards, CoversAreTheNamedItemsElseTheFirstOfTheCollection) {
    Harness h;
    auto state = h.create();
    const auto cards = app::pack_cards_list();
    // There are nine cards. The loop checks that every cover comes from the card's own collection,
    // and that a named cover is the item with that name.
    ASSERT_EQ(cards.size(), 9u);
    for (const auto& card : cards) {
        const auto cover = app::pack_cover(state.gallery, card);
        ASSERT_TRUE(cover) << library::collection_name(card.collection);
        EXPECT_EQ(state.gallery[*cover].collection, card.collection);
        if (!card.cover.empty()) {
            EXPECT_EQ(state.gallery[*cover].name, card.cover);
        }
    }
    EXPECT_EQ(state.gallery[*app::pack_cover(state.gallery, cards[8])].name, "Frosted Glass");  // Signature's first
    // A name the collection lacks falls back to its first item; an empty collection has no cover.
    EXPECT_EQ(app::pack_cover(state.gallery, {Collection::Samurai, "Katanna"}), 0u);
    EXPECT_EQ(app::pack_cover(state.gallery, {Collection::MyCursors, ""}), std::nullopt);
}

TEST(GalleryTiles, ChoosingAnItemKeepsTheCurrentSizeAndImage) {
    Harness h;
    auto state = h.create();
    // The size, image path and design are set before the choice, so the test can see which ones
    // survive. Size and image are kept, and the design is dropped.
    state.settings.cursor.size = 72;
    state.settings.cursor.image_path = "/pictures/cat.png";
    state.settings.cursor.art = art("a", "mine");
    const std::size_t hellfire = index_of(state, "Hellfire");
    app::choose_gallery_item(state, hellfire);

    config::CursorConfig expected = state.gallery[hellfire].config;  // size 40
    expected.size = 72;
    expected.image_path = "/pictures/cat.png";
    EXPECT_EQ(state.settings.cursor, expected);
    EXPECT_FALSE(state.settings.cursor.art);
    EXPECT_EQ(state.selected_item, hellfire);
    ASSERT_TRUE(state.status);
    // The status text is the item's name followed by a fixed suffix, and it is not an error.
    EXPECT_EQ(state.status->text, "Hellfire \xe2\x80\x94 hit Apply cursor to use it");
    EXPECT_FALSE(state.status->is_error);
}

TEST(SavedCursors, UseMakesItTheDesignAndEditOpensTheEditor) {
    Harness h;
    // The design is saved before create(), so create() loads it into my_cursors.
    ASSERT_TRUE(library::save_custom(art("c1", "Sparky")));
    auto state = h.create();
    ASSERT_EQ(state.my_cursors.size(), 1u);

    // carry_out takes an action and an index into my_cursors.
    app::carry_out(state, {app::SavedCursorAction::Use, 0});
    ASSERT_TRUE(state.settings.cursor.art);
    EXPECT_EQ(state.settings.cursor.art->id, "c1");
    EXPECT_EQ(state.status->text, "Sparky \xe2\x80\x94 hit Apply cursor to use it");

    app::carry_out(state, {app::SavedCursorAction::Edit, 0});
    // Edit switches to page 1, the editor, with the saved design loaded.
    EXPECT_EQ(state.page, 1);
    EXPECT_EQ(state.editor.art.id, "c1");
}

TEST(SavedCursors, DuplicatesGetANewIdAndCopyInTheName) {
    Harness h;
    ASSERT_TRUE(library::save_custom(art("c1", "Sparky")));
    auto state = h.create();
    // The clock is set after create(), because the duplicate's id comes from the harness clock at
    // the time of the action. The expected id is "c" followed by 1800000000 × 10⁹.
    h.wall = std::chrono::system_clock::time_point(std::chrono::seconds(1800000000));
    app::carry_out(state, {app::SavedCursorAction::Duplicate, 0});
    ASSERT_EQ(state.my_cursors.size(), 2u);
    const auto copy = std::find_if(state.my_cursors.begin(), state.my_cursors.end(),
                                   [](const auto& a) { return a.id != "c1"; });
    ASSERT_NE(copy, state.my_cursors.end());
    EXPECT_EQ(copy->id, "c1800000000000000000");
    EXPECT_EQ(copy->name, "Sparky copy");
    EXPECT_FALSE(state.status);  // success says nothing

    // Advancing one second gives the second copy a different id.
    h.wall += std::chrono::seconds(1);
    const auto again = static_cast<std::size_t>(copy - state.my_cursors.begin());
    app::carry_out(state, {app::SavedCursorAction::Duplicate, again});
    std::vector<std::string> names;
    for (const auto& a : state.my_cursors) names.push_back(a.name);
    // Duplicating a copy appends " copy" once more.
    EXPECT_NE(std::find(names.begin(), names.end(), "Sparky copy copy"), names.end());
}

TEST(SavedCursors, DeletingReportsAndReloadsTheList) {
    Harness h;
    ASSERT_TRUE(library::save_custom(art("c1", "Sparky")));
    auto state = h.create();
    app::carry_out(state, {app::SavedCursorAction::Delete, 0});
    EXPECT_TRUE(state.my_cursors.empty());
    EXPECT_EQ(state.status->text, "Deleted \xe2\x80\x9cSparky\xe2\x80\x9d");

    // A cursor whose file went away meanwhile: the error shows and the list is read again.
    state.my_cursors = {art("gone", "Ghost")};
    // "gone" was never saved, so the delete fails. The list is then read back from storage, where
    // Sparky was already deleted, so it ends up empty.
    app::carry_out(state, {app::SavedCursorAction::Delete, 0});
    EXPECT_TRUE(state.status->is_error);
    // rfind with start position 0 only checks whether the text begins with the prefix.
    EXPECT_EQ(state.status->text.rfind("Couldn't delete: ", 0), 0u) << state.status->text;
    EXPECT_TRUE(state.my_cursors.empty());
}

TEST(Upload, TheDialogAsksForImagesAndAChosenFileIsImported) {
    Harness h;
    auto state = h.create();
    std::vector<platform::FileFilter> asked;
    std::optional<std::filesystem::path> answer;
    // The stub records each filter it is given and returns `answer`. An empty optional stands for
    // a cancelled dialog.
    state.services.choose_file = [&](const platform::FileFilter& f) {
        asked.push_back(f);
        return answer;
    };
    const auto before = state.settings.cursor;
    // A cancelled dialog leaves the cursor and the status untouched.
    app::upload_image(state);  // cancelled
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].name, "Images");
    EXPECT_EQ(asked[0].extensions, (std::vector<std::string>{"png", "jpg", "jpeg", "gif", "webp", "bmp", "ico"}));
    EXPECT_EQ(state.settings.cursor, before);
    EXPECT_FALSE(state.status);

    answer = h.home.root() / "pics" / "cat.png";
    // The chosen file must exist and be a PNG for the import to succeed.
    write_png(*answer);
    // The page starts on the editor, so the test can show that a successful import returns to the
    // library and opens the customise panel.
    state.page = 1;
    app::upload_image(state);
    EXPECT_EQ(state.settings.cursor.shape, config::Shape::Image);
    EXPECT_EQ(state.page, 0);
    EXPECT_TRUE(state.customize_open);
}

TEST(Upload, ImagesOnNetworkSharesOrDevicesAreRefusedUntouched) {
    Harness h;
    auto state = h.create();
    const auto before = state.settings.cursor;
    for (const char* path : {"\\\\server\\share\\cat.png", "//server/share/cat.png", "\\\\.\\PhysicalDrive0",
                             "\\\\?\\C:\\pics\\cat.png", "\\??\\C:\\pics\\cat.png"}) {
        // The status is reset on each pass, so an error left from an earlier path cannot satisfy
        // the checks.
        state.status.reset();
        state.import_image(path);
        ASSERT_TRUE(state.status) << path;
        EXPECT_TRUE(state.status->is_error) << path;
        EXPECT_EQ(state.status->text, std::string("Images on network shares or devices can't be used: ") + path);
        EXPECT_EQ(state.settings.cursor, before) << path;
    }
    // Refused paths copy nothing, so the images folder under the config directory is never
    // created.
    EXPECT_FALSE(std::filesystem::exists(h.home.config() / "Morlo" / "images"));
}

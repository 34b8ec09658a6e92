// The navigation panel, the settings window and the library page drawn as
// the window draws them, driven with the mouse.
#include "ui_fixture.h"

#include <cstring>

#include "config/settings.h"
#include "library/gallery.h"
#include "main/library_actions.h"
#include "main/nav_panel.h"
#include "main/ui_draw.h"

using namespace app_test;
using test_support::read_file;

namespace {

constexpr ImU32 selected_fill = IM_COL32(45, 45, 49, 255);
constexpr ImU32 hovered_fill = IM_COL32(30, 30, 33, 255);

// The navigation buttons under the panel's margins, wordmark and gaps.
const Box library_button{{12, 88}, {202, 132}};
const Box editor_button{{12, 140}, {202, 184}};
const Box settings_button{{12, 690}, {202, 734}};
const Box restore_button{{12, 742}, {202, 786}};

bool selected(const Box& button) { return Ui::drew(selected_fill, button); }

// The centre of the switch on row `row` (0 first) of the "Settings" window.
ImVec2 settings_switch(int row) {
    ImGuiWindow* w = Ui::window("Settings##window");
    if (!w) return {};
    const float title = std::max(24.0f, app::ui::text_size(theme::Family::Bold, 20, "Settings").y);
    const float first = w->Pos.y + 16 + title + 8;
    return ImVec2(w->Pos.x + 16 + 300 - 17, first + row * (28 + 8) + 14);
}

}  // namespace

TEST(Navigation, LibraryIsSelectedFirstAndAClickedPageShowsAtOnce) {
    Harness h;
    auto state = h.create();
    Ui ui;
    ui.frame(state);
    EXPECT_TRUE(selected(library_button));
    EXPECT_FALSE(selected(editor_button));
    EXPECT_FALSE(Ui::window("##create"));

    ui.click(state, editor_button.centre());
    // The editor page's panels are there in the frame of the click...
    EXPECT_EQ(state.page, 1);
    EXPECT_TRUE(Ui::window("##create"));
    EXPECT_TRUE(Ui::window("##top-bar"));
    EXPECT_TRUE(Ui::window("##bottom-bar"));
    EXPECT_FALSE(selected(editor_button));
    // ...and the button draws selected from the next frame on.
    ui.frame(state);
    EXPECT_TRUE(selected(editor_button));
    EXPECT_FALSE(selected(library_button));

    // Back to the library: in the frame of the click neither button is selected.
    ui.click(state, library_button.centre());
    EXPECT_EQ(state.page, 0);
    EXPECT_FALSE(selected(library_button));
    EXPECT_FALSE(selected(editor_button));
    EXPECT_FALSE(Ui::window("##create"));
    ui.frame(state);
    EXPECT_TRUE(selected(library_button));
}

TEST(Navigation, SwitchingPagesDropsAndRestoresTheExpandedCustomisePanel) {
    Harness h;
    auto state = h.create();
    state.customize_open = true;
    Ui ui;
    ui.frame(state);
    EXPECT_TRUE(Ui::window("##customise"));
    ui.click(state, editor_button.centre());
    EXPECT_FALSE(Ui::window("##customise"));
    ui.click(state, library_button.centre());
    EXPECT_TRUE(Ui::window("##customise"));
}

TEST(Navigation, RestoreDefaultIsRedWhenIdleAndRestoresOnAClick) {
    Harness h;
    auto state = h.create();
    Ui ui;
    ui.frame(state);
    // Premultiplied (187, 75, 75, 196), drawn as the straight-alpha colour that blends alike.
    EXPECT_EQ(app::ui::scaled(IM_COL32(220, 88, 88, 230), 0.85f), IM_COL32(187, 75, 75, 196));
    EXPECT_TRUE(Ui::drew(IM_COL32(243, 98, 98, 196), restore_button));
    EXPECT_TRUE(Ui::drew(app::nav_idle_text(IM_COL32(230, 231, 235, 255)), editor_button));
    EXPECT_FALSE(selected(restore_button));
    ui.mouse(restore_button.centre());
    ui.frame(state);
    EXPECT_TRUE(Ui::drew(hovered_fill, restore_button));
    EXPECT_TRUE(Ui::drew(IM_COL32(255, 255, 255, 255), restore_button));

    state.last_applied = state.settings.cursor;
    ui.click(state, restore_button.centre());
    EXPECT_EQ(h.calls.back(), "restore");
    EXPECT_FALSE(state.last_applied);
    EXPECT_EQ(state.status->text, "Default cursor restored");
}

TEST(SettingsWindow, TheButtonIsSelectedExactlyWhileTheWindowIsOpen) {
    Harness h;
    auto state = h.create();
    Ui ui;
    ui.click(state, settings_button.centre());
    EXPECT_TRUE(state.settings_open);
    ui.mouse(ImVec2(600, 20));
    ui.frame(state);
    ui.frame(state);
    EXPECT_TRUE(selected(settings_button));
    ASSERT_TRUE(Ui::window("Settings##window"));

    // Its own close button, at the right end of the title row.
    ImGuiWindow* w = Ui::window("Settings##window");
    const float title = std::max(24.0f, app::ui::text_size(theme::Family::Bold, 20, "Settings").y);
    ui.click(state, ImVec2(w->Pos.x + 16 + 300 - 12, w->Pos.y + 16 + title / 2));
    EXPECT_FALSE(state.settings_open);
    ui.frame(state);
    EXPECT_FALSE(selected(settings_button));
    EXPECT_FALSE(Ui::window("Settings##window"));
}

TEST(SettingsWindow, TheSwitchesWriteSettingsAndTheSignInValue) {
    Harness h;
    auto state = h.create();
    Ui ui;
    state.settings_open = true;
    ui.frame(state);
    ui.frame(state);
    const auto run_key = h.home.state() / "morlo-standin" / "run-key";
    const auto settings_file = h.home.config() / "Morlo" / "settings.json";

    ui.click(state, settings_switch(1));
    EXPECT_TRUE(state.settings.apply_on_launch);
    EXPECT_NE(read_file(run_key).find("Morlo="), std::string::npos);
    ui.frame(state);
    EXPECT_NE(read_file(settings_file).find("\"apply_on_launch\": true"), std::string::npos);

    ui.click(state, settings_switch(1));
    EXPECT_FALSE(state.settings.apply_on_launch);
    EXPECT_EQ(read_file(run_key).find("Morlo="), std::string::npos);

    ui.click(state, settings_switch(0));
    EXPECT_TRUE(state.settings.replace_all);
    ui.click(state, settings_switch(2));
    EXPECT_TRUE(state.live);
    ui.frame(state);
    const std::string saved = read_file(settings_file);
    EXPECT_NE(saved.find("\"replace_all\": true"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"apply_on_launch\": false"), std::string::npos) << saved;
}

TEST(LibraryList, OnlyTilesInViewAskForThumbnails) {
    Harness h;
    auto state = h.create();
    {
        // At the window's opening size the grid starts below the list's view:
        // only the pack covers in view are asked for.
        Ui ui;
        ui.frame(state);
        ASSERT_FALSE(state.thumb_queue.empty());
        for (std::size_t i : state.thumb_queue) {
            bool cover = false;
            for (const auto& card : app::pack_cards_list()) cover = cover || app::pack_cover(state.gallery, card) == i;
            EXPECT_TRUE(cover) << i;
        }
    }
    {
        Ui tall(ImVec2(1240, 1600));
        tall.frame(state);
        const auto& queued = state.thumb_queue;
        EXPECT_NE(std::find(queued.begin(), queued.end(), 1u), queued.end());
        EXPECT_EQ(std::find(queued.begin(), queued.end(), 522u), queued.end());
    }
}

TEST(LibraryList, ThePackRowScrollsOnlySidewaysAndTheWheelOverItMovesTheList) {
    Harness h;
    auto state = h.create();
    Ui ui;
    ui.frame(state);
    ui.frame(state);
    ImGuiWindow* packs = Ui::window_holding("##packs");
    ImGuiWindow* list = Ui::window_holding("##library-list");
    ASSERT_TRUE(packs && list);
    EXPECT_EQ(packs->ScrollMax.y, 0);
    EXPECT_GT(packs->ScrollMax.x, 0);

    // The wheel turned towards the user over the first card.
    const ImVec2 card(packs->Pos.x + 88, packs->Pos.y + 75);
    ui.mouse(card);
    ui.frame(state);
    ImGui::GetIO().MouseWheel = -1;
    ui.frame(state);
    ui.frame(state);
    packs = Ui::window_holding("##packs");
    list = Ui::window_holding("##library-list");
    EXPECT_EQ(packs->Scroll.y, 0);
    EXPECT_GT(list->Scroll.y, 0);
}

TEST(LibraryList, TheTileMenuAddsAndRemovesAFavorite) {
    Harness h;
    auto state = h.create();
    state.collection = static_cast<std::uint8_t>(library::Collection::Classic);
    Ui ui(ImVec2(1240, 1600));
    ui.frame(state);
    ui.frame(state);
    // The six Classic tiles sit on light backdrops; the first is at their top-left.
    const auto backdrops = Ui::color_box(IM_COL32(218, 220, 226, 255));
    ASSERT_TRUE(backdrops);
    const ImVec2 first_tile(backdrops->min.x + 20, backdrops->min.y + 20);

    auto choose_first_menu_entry = [&] {
        ui.click(state, first_tile, true);
        ImGuiWindow* menu = Ui::window("##Popup_");
        ASSERT_TRUE(menu);
        ui.click(state, ImVec2(menu->Pos.x + 30, menu->Pos.y + menu->WindowPadding.y + 6));
    };
    choose_first_menu_entry();
    EXPECT_EQ(state.settings.favorites, std::vector<std::string>{"Classic White"});
    choose_first_menu_entry();
    EXPECT_TRUE(state.settings.favorites.empty());

    // A left click chooses the item.
    ui.click(state, first_tile);
    EXPECT_EQ(state.gallery[*state.selected_item].name, "Classic White");
}

TEST(LibraryList, TheNotesForAnEmptyListLeadOnward) {
    Harness h;
    auto state = h.create();
    Ui ui(ImVec2(1240, 1600));
    // In a tall window the list starts below the preview; its only idle-coloured control is the note's button.
    const Box list{{242, 640}, {1216, 1588}};
    const ImU32 idle = IM_COL32(33, 33, 36, 255);

    state.search_text = "zzqx";
    state.collection = static_cast<std::uint8_t>(library::Collection::Fire);
    ui.frame(state);
    ui.frame(state);
    const auto clear = Ui::color_box(idle, list);
    ASSERT_TRUE(clear);
    ui.click(state, clear->centre());
    EXPECT_EQ(state.search_text, "");
    EXPECT_EQ(state.collection, 255);

    state.library_tab = 2;
    ui.frame(state);
    ui.frame(state);
    const auto open_editor = Ui::color_box(idle, list);
    ASSERT_TRUE(open_editor);
    ui.click(state, open_editor->centre());
    EXPECT_EQ(state.page, 1);
}

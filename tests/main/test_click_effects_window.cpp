// The "Click effects" window and the customise panel's card, drawn through
// the toolkit without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app_fixture.h"
#include "main/click_effects_window.h"
#include "main/customise_sections.h"
#include "theme/colors.h"
#include "ui_fixture.h"

using namespace app_test;

TEST(ClickEffectRules, HoveredTileLoopsOverTheDurationThenRests) {
    // Ink ripple: 560 ms of effect, 350 ms of nothing, every 910 ms.
    struct Case {
        double ms;
        float progress;
    };
    const Case cases[] = {{0, 0}, {280, 0.5f}, {559, 559.0f / 560}, {560, 1}, {909, 1},
                          {910, 0}, {1190, 0.5f}, {910 * 100 + 140, 0.25f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(app::hover_progress(c.ms, 560), c.progress) << c.ms << " ms";
}

TEST(ClickEffectRules, CategoriesSizesAndTileGeometry) {
    const auto tech = app::click_effects_in_category(5);
    ASSERT_EQ(tech.size(), 6u);
    EXPECT_EQ(tech.front(), ClickEffect::Glitch);
    EXPECT_EQ(tech.back(), ClickEffect::LockOn);
    std::size_t all = 0;
    for (int c = 0; c < clickfx::category_count; ++c) all += app::click_effects_in_category(c).size();
    EXPECT_EQ(all, 57u);

    EXPECT_EQ(app::click_tile_side(1), 76u);
    EXPECT_EQ(app::click_tile_side(1.25f), 95u);
    EXPECT_EQ(app::click_tile_side(2), 152u);
    EXPECT_EQ(app::click_effect_list_height(800), 480);
    EXPECT_EQ(app::click_effect_list_height(600), 350);
    EXPECT_EQ(app::click_effect_list_height(300), 220);

    // The window's tile: an 80-point picture from 3 to 83, the name at 93.
    const auto named = app::click_tile_layout(ImVec2(0, 0), 98, 106, true);
    EXPECT_EQ(named.picture_min.x, 9);
    EXPECT_EQ(named.picture_min.y, 3);
    EXPECT_EQ(named.picture_max.x, 89);
    EXPECT_EQ(named.picture_max.y, 83);
    EXPECT_EQ(named.name_centre.y, 93);
    // The card's: 46 × 46 centred.
    const auto card = app::click_tile_layout(ImVec2(10, 20), 50, 50, false);
    EXPECT_EQ(card.picture_min.x, 12);
    EXPECT_EQ(card.picture_min.y, 22);
    EXPECT_EQ(card.picture_max.x, 58);
    EXPECT_EQ(card.picture_max.y, 68);
}

namespace {

const ImVec2 area_min(100, 50), area_max(100 + app::click_effects_width, 760);

struct EffectsWindow {
    Harness h;
    app::AppState state = h.create();
    Ui ui;

    std::function<void()> draw() {
        return [this] { app::click_effects_window(state, 480); };
    }
    void frame() { ui.frame(area_min, area_max, draw()); }
    void click(ImVec2 at) { ui.click(at, area_min, area_max, draw()); }

    // The still tiles drawn in the last frame, by display name.
    std::vector<std::string> stills_drawn() const {
        std::vector<std::string> names;
        if (!state.fx_preview_frames) return names;
        for (ClickEffect k : clickfx::all_kinds) {
            const auto& t = state.fx_preview_frames->tiles[static_cast<std::size_t>(k)];
            if (!Ui::images(t.id()).empty()) names.emplace_back(clickfx::display_name(k));
        }
        return names;
    }
    // The first tile's top-left corner: the first still drawn, less its inset.
    std::optional<Box> still_box(ClickEffect k) const {
        const auto drawn = Ui::images(state.fx_preview_frames->tiles[static_cast<std::size_t>(k)].id());
        if (drawn.empty()) return std::nullopt;
        return drawn.front().box;
    }
};

}  // namespace

TEST(ClickEffectsWindowUi, OneCategoryShowsOnlyItsTilesAndAllShowsEveryCategoryInOrder) {
    EffectsWindow w;
    w.state.effect_category = 5;  // Tech
    w.frame();
    EXPECT_EQ(w.stills_drawn(),
              (std::vector<std::string>{"Glitch", "Pixels", "Radar", "Lightning", "Scan", "Lock on"}));
    ASSERT_EQ(w.h.textures.named("fx-").size(), 57u) << "all stills are made at once";
    EXPECT_EQ(w.h.textures.named("fx-").front(), "fx-Ink ripple");
    EXPECT_EQ(w.h.textures.live.size(), 57u);

    w.state.effect_category = app::all_effect_categories;
    w.frame();
    w.frame();  // the list's height is known from the second frame on
    const auto drawn = w.stills_drawn();
    ASSERT_GE(drawn.size(), 9u);
    EXPECT_EQ(drawn.front(), "Ink ripple");
    // Without a heading the Tech tiles start right at the list's top; under
    // "All" the first row of Ripples sits below its heading.
    const auto first = w.still_box(ClickEffect::InkRipple);
    ASSERT_TRUE(first);
    w.state.effect_category = 0;
    w.frame();
    const auto headless = w.still_box(ClickEffect::InkRipple);
    ASSERT_TRUE(headless);
    EXPECT_GT(first->min.y, headless->min.y + 14);
    // Six tiles to a row, 106 apart.
    const auto second_row = w.still_box(ClickEffect::Droplet);
    ASSERT_TRUE(second_row);
    EXPECT_FLOAT_EQ(second_row->min.x, headless->min.x);
    EXPECT_FLOAT_EQ(second_row->min.y - headless->min.y, 114);
    EXPECT_FLOAT_EQ(w.still_box(ClickEffect::Rings)->min.x - headless->min.x, 106);
}

TEST(ClickEffectsWindowUi, ClickingATileChoosesItAndTurnsEffectsOn) {
    EffectsWindow w;
    w.state.effect_category = 5;  // Tech
    w.state.settings.click_on = false;
    w.frame();
    const auto radar = w.still_box(ClickEffect::Radar);
    ASSERT_TRUE(radar);
    w.click(radar->centre());
    EXPECT_TRUE(w.state.settings.click_on);
    EXPECT_EQ(w.state.settings.click_effect, ClickEffect::Radar);
    // The chosen tile wears the accent border.
    w.frame();
    EXPECT_TRUE(Ui::color_box(theme::accent));

    // Clicking the chosen tile again changes nothing.
    const config::Settings before = w.state.settings;
    w.click(radar->centre());
    EXPECT_EQ(w.state.settings.click_effect, before.click_effect);
    EXPECT_EQ(w.state.settings.click_on, before.click_on);
}

TEST(ClickEffectsWindowUi, TheHoveredTilePlaysThroughTheOneLiveTexture) {
    EffectsWindow w;
    w.state.effect_category = 0;
    w.frame();
    const auto ink = w.still_box(ClickEffect::InkRipple);
    ASSERT_TRUE(ink);
    w.ui.mouse(ink->centre());
    w.frame();
    w.frame();
    ASSERT_TRUE(w.state.fx_live_texture);
    EXPECT_EQ(w.state.fx_live_texture->name(), "fx-live");
    EXPECT_FALSE(Ui::images(w.state.fx_live_texture->id()).empty());
    EXPECT_TRUE(w.still_box(ClickEffect::InkRipple) == std::nullopt) << "the live picture replaces the still";
    std::size_t live = 0;
    for (const auto& [id, t] : w.h.textures.live) live += t.name == "fx-live";
    EXPECT_EQ(live, 1u);
    // Made once; every frame after that replaces its pixels.
    w.frame();
    EXPECT_EQ(w.h.textures.named("fx-live").size(), 1u);
    EXPECT_EQ(w.h.textures.replaced, (std::vector<std::string>{"fx-live", "fx-live"}));
}

TEST(ClickEffectsWindowUi, NewClickColourOrScaleMakesTheStillsAgain) {
    EffectsWindow w;
    w.frame();
    ASSERT_EQ(w.h.textures.named("fx-").size(), 57u);
    w.frame();
    EXPECT_EQ(w.h.textures.named("fx-").size(), 57u) << "kept while nothing changes";
    ImGui::GetIO().DisplayFramebufferScale = ImVec2(2, 2);
    w.frame();
    EXPECT_EQ(w.h.textures.named("fx-").size(), 114u);
    EXPECT_EQ(w.state.fx_preview_frames->side, 152u);
    EXPECT_EQ(w.h.textures.live.size(), 57u) << "the old stills go back";

    // A design of another colour gives another click colour.
    w.state.preview = app::PreviewRender{};
    w.state.preview->hue = 0.5f;
    w.frame();
    EXPECT_EQ(w.h.textures.named("fx-").size(), 171u);
    EXPECT_NE(w.state.fx_preview_frames->color, (std::array<std::uint8_t, 3>{232, 74, 44}));
}

TEST(ClickEffectCardUi, OpensTheWindowAndNeverWearsTheAccentBorder) {
    Harness h;
    app::AppState state = h.create();
    state.settings.click_effect = ClickEffect::Halo;
    Ui ui;
    bool opened = false;
    auto draw = [&] { opened = app::click_effect_card(state) || opened; };
    const ImVec2 min(900, 100), max(1176, 300);
    ui.frame(min, max, draw);
    EXPECT_FALSE(Ui::color_box(theme::accent));
    ui.click(ImVec2(min.x + 25, min.y + 25), min, max, draw);
    EXPECT_TRUE(opened);

    // "Browse all 57 effects" lies below the name, right of the tile.
    opened = false;
    for (float y = min.y; y < min.y + 60 && !opened; y += 2) ui.click(ImVec2(min.x + 50 + 4 + 30, y), min, max, draw);
    EXPECT_TRUE(opened);
}

TEST(ClickEffectsWindowUi, TheWindowKeepsItsTopWhenTheCategoryChangesAndOpensCentred) {
    Harness h;
    app::AppState state = h.create();
    state.click_effects_open = true;
    Ui ui;
    for (int i = 0; i < 3; ++i) ui.frame(state);
    ImGuiWindow* w = Ui::window("Click effects##window");
    ASSERT_TRUE(w);
    const float top = w->Pos.y, height = w->Size.y;
    EXPECT_NEAR(top + height / 2, 400, 1) << "opened around the screen's middle";

    // "Tech" is one row of tiles: the window is lower, its top stays.
    state.effect_category = 5;
    for (int i = 0; i < 3; ++i) ui.frame(state);
    EXPECT_EQ(w->Pos.y, top);
    EXPECT_LT(w->Size.y, height - 100);

    // Closed and opened again, it is centred for its new height.
    state.click_effects_open = false;
    ui.frame(state);
    state.click_effects_open = true;
    ui.frame(state);
    ui.frame(state);
    EXPECT_NEAR(w->Pos.y + w->Size.y / 2, 400, 1);
}

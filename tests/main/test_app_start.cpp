/*
 * Tests how the app state is built at start through the Harness, which records each side call it
 * makes in h.calls. The tests check the defaults of a fresh state, and that the editor opens a
 * saved draft or else a default arrow. They also check applying at sign-in, the random seed taken
 * from the wall clock, and which gallery item a saved design selects. Each case makes its own
 * Harness, so its calls, threads and clock start fresh.
 */
#include "app_fixture.h"

#include "anim/default_arrow.h"
#include "library/editor_draft.h"
#include "library/gallery.h"
#include "main/design_actions.h"

using namespace app_test;

TEST(AppStart, BuildsTheStateWithoutInstallingAnything) {
    Harness h;
    config::Settings settings;
    settings.favorites = {"Katana"};
    auto state = h.create(settings);

    // With default settings the only call is the theme; no install is made unless apply_on_launch
    // is set, as the sign-in test shows.
    EXPECT_EQ(h.calls, std::vector<std::string>{"theme"});
    EXPECT_FALSE(state.last_applied);
    EXPECT_FALSE(state.status);
    // The saved copy starts equal to the loaded settings.
    EXPECT_EQ(state.saved_settings, state.settings);
    EXPECT_EQ(state.gallery.size(), static_cast<std::size_t>(library::gallery_size));
    EXPECT_TRUE(state.my_cursors.empty());
    // No draft: the 14 × 20 arrow.
    EXPECT_EQ(state.editor.art.w, 14u);
    EXPECT_EQ(state.editor.art.h, 20u);
    EXPECT_EQ(state.editor.revision, 1u);
    EXPECT_EQ(state.page, 0);
    EXPECT_EQ(state.preview_background, 2);
    EXPECT_EQ(state.collection, 255);
    EXPECT_EQ(state.effect_category, 255);
    EXPECT_EQ(state.overlay_sent[0], 254);
    EXPECT_EQ(state.remembered_effect, Motion::effect(MotionKind::Aurora));
    ASSERT_EQ(state.remembered_fx.kind, MotionKind::Fx);
    const Fx& fx = state.remembered_fx.fx;
    // The six Fx fields are packed into arrays so one comparison reports every field on failure.
    EXPECT_EQ((std::array<int, 6>{int(fx.form), int(fx.fill), int(fx.aura), int(fx.emblem), int(fx.edge), int(fx.tint)}),
              (std::array<int, 6>{0, 1, 1, 1, 2, 1}));
    // The thumbnail worker waits for the first frame.
    EXPECT_FALSE(state.thumb_requests);
    EXPECT_EQ(h.threads.count(), 0u);
}

TEST(AppStart, TheEditorOpensTheDraftWhenThereIsOne) {
    Harness h;
    config::PixelArt draft = config::PixelArt::new_art(9, 7);
    draft.name = "Draft";
    // The draft is saved before create, which reads it back; the comparison covers the whole art,
    // name included.
    library::save_draft(draft);
    auto state = h.create();
    EXPECT_EQ(state.editor.art, draft);
}

TEST(AppStart, ApplyAtSignInInstallsAtOnce) {
    struct Case {
        morlo::Status result;
        bool applied;
        std::string status;
        bool is_error;
    };
    // A default Status means success: last_applied is set and the status reads "Cursor applied". A
    // failure's text is shown as it stands, with is_error set.
    const Case cases[] = {
        {{}, true, "Cursor applied", false},
        {morlo::fail("SetSystemCursor failed: denied"), false, "SetSystemCursor failed: denied", true},
    };
    for (const auto& c : cases) {
        Harness h;
        h.apply_result = c.result;
        config::Settings settings;
        settings.apply_on_launch = true;
        auto state = h.create(settings);
        // Apply is called once, after the theme.
        EXPECT_EQ(h.calls, (std::vector<std::string>{"theme", "apply"}));
        EXPECT_EQ(state.last_applied.has_value(), c.applied);
        ASSERT_TRUE(state.status);
        EXPECT_EQ(state.status->text, c.status);
        EXPECT_EQ(state.status->is_error, c.is_error);
    }
}

TEST(AppStart, TheRandomSeedIsOddAndNeverZero) {
    using namespace std::chrono;
    struct Case {
        system_clock::time_point now;
        std::uint64_t seed;
    };
    // Traced: 1,700,000,000,000,000,000 ns is even, so it becomes …001; the odd …001 stays as it
    // is. The epoch and a time before it both give 1.
    const Case cases[] = {
        {system_clock::time_point(nanoseconds(1'700'000'000'000'000'000)), 1'700'000'000'000'000'001},
        {system_clock::time_point(nanoseconds(1'700'000'000'000'000'001)), 1'700'000'000'000'000'001},
        {system_clock::time_point(seconds(0)), 1},
        {system_clock::time_point(seconds(-5)), 1},
    };
    for (const auto& c : cases) {
        Harness h;
        h.wall = c.now;
        EXPECT_EQ(h.create().rng, c.seed);
    }
}

TEST(AppStart, TheSavedDesignSelectsTheFirstGalleryItemItCountsAs) {
    const auto gallery = library::builtin_gallery();
    // An index past first_still_preset, so a still design is used.
    const std::size_t still = library::first_still_preset + 3;
    // The item must be the first of its kind for the check to mean anything.
    for (std::size_t i = 0; i < still; ++i) ASSERT_FALSE(app::same_as_preset(gallery[i].config, gallery[still].config));

    // near changes size, speed, hue and image path and still selects the item; recoloured changes
    // the fill and selects none.
    config::CursorConfig near = gallery[still].config;
    near.size += 13;
    near.anim_speed = 2.5f;
    near.anim_hue = 90;
    near.image_path = "/somewhere/else.png";
    config::CursorConfig recoloured = gallery[still].config;
    recoloured.fill = {1, 2, 3, 255};

    struct Case {
        config::CursorConfig design;
        std::optional<std::size_t> selected;
    };
    const Case cases[] = {{gallery[still].config, still}, {near, still}, {recoloured, std::nullopt}};
    for (const auto& c : cases) {
        Harness h;
        config::Settings settings;
        settings.cursor = c.design;
        EXPECT_EQ(h.create(settings).selected_item, c.selected);
    }
}

TEST(AppStart, TwoMatchingItemsSelectTheLowerIndex) {
    std::vector<library::GalleryItem> gallery(3);
    gallery[0].config.fill = {9, 9, 9, 255};
    gallery[2].config.size = 80;  // items 1 and 2 both match a default design
    // Item 0 differs by fill. Item 2 differs only by size, which the comment counts as matching,
    // so items 1 and 2 both match and the lower index, 1, wins.
    EXPECT_EQ(app::find_gallery_item(gallery, config::CursorConfig{}), 1u);
}

// The customise panel's rules apart from drawing: the apply state, how long
// the status message shows, design kinds with their remembered looks, the
// design title and the footer's widths.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app_fixture.h"
#include "library/gallery.h"
#include "main/apply_state.h"
#include "main/customise_panel.h"
#include "main/design_actions.h"
#include "main/design_kind.h"

using namespace app_test;

namespace {

// Builds a default design whose motion is a built-in effect of kind k; design_kind counts such a
// motion as Smooth, so each caller gets a Smooth design to switch from.
config::CursorConfig smooth(MotionKind k) {
    config::CursorConfig d;
    d.motion = Motion::effect(k);
    return d;
}

// Holds the three remembered looks that switch_kind reads and remember_look writes through refs();
// the tests check these members afterwards, so refs() must hand out references to them. The
// defaults are what a first switch finds: a default composed effect, Aurora and Rainbow.
struct Looks {
    Motion fx = Motion::of_fx(Fx{});
    Motion effect = Motion::effect(MotionKind::Aurora);
    config::Anim anim = config::Anim::Rainbow;
    app::RememberedLooks refs() { return {fx, effect, anim}; }
};

// The first gallery item of a collection, and its index.
std::size_t first_of(const std::vector<library::GalleryItem>& gallery, library::Collection c) {
    // Linear scan from the front, so the lowest matching index wins. With no match the test is
    // marked failed but carries on with index 0, which is still a valid index into a non-empty
    // gallery.
    for (std::size_t i = 0; i < gallery.size(); ++i)
        if (gallery[i].collection == c) return i;
    ADD_FAILURE() << "no item in collection " << static_cast<int>(c);
    return 0;
}

}  // namespace

// apply_state compares the current design with last_applied. No installed design reads as the
// system cursor (grey dot), an equal one as active (green), and a different one as not applied yet
// (yellow). restore_defaults clears last_applied, so the first text comes back.
TEST(ApplyState, FollowsTheInstalledDesign) {
    Harness h;
    auto state = h.create();
    auto text = [&] { return app::apply_state_text(app::apply_state(state.settings.cursor, state.last_applied)); };
    auto dot = [&] { return app::apply_state_dot(app::apply_state(state.settings.cursor, state.last_applied)); };

    EXPECT_EQ(text(), "Using the system cursor");
    EXPECT_EQ(dot(), (config::Rgba{138, 140, 150, 255}));
    state.apply_current();
    EXPECT_EQ(text(), "Your cursor is active");
    EXPECT_EQ(dot(), (config::Rgba{74, 222, 128, 255}));
    state.settings.cursor.fill = {255, 59, 48, 255};
    EXPECT_EQ(text(), "Changes not applied yet");
    EXPECT_EQ(dot(), (config::Rgba{250, 204, 21, 255}));
    state.restore_defaults();
    EXPECT_EQ(text(), "Using the system cursor");

    // A failed install leaves the state as it was.
    state.apply_current();
    // Changing the size after a successful apply makes the design differ from last_applied before
    // the failing install is tried.
    state.settings.cursor.size = 40;
    h.apply_result = morlo::fail("SetSystemCursor failed: denied");
    state.apply_current();
    // Reading "not applied yet" rather than "system cursor" shows that last_applied still holds
    // the earlier successful install.
    EXPECT_EQ(text(), "Changes not applied yet");
    EXPECT_TRUE(state.status->is_error);
}

// stamp_status sets shown_at only while it is unset and returns the age in seconds. The first
// stamp at 100.25 returns 0, and a later draw at 101.25 returns 1 while shown_at stays at 100.25.
TEST(StatusTiming, LineForFourSecondsToastFadesOutUntilFive) {
    app::StatusMessage m{"Cursor applied", false};
    const double t = 100.25;
    EXPECT_EQ(app::stamp_status(m, t), 0);
    EXPECT_EQ(m.shown_at, t);
    // Stamped once: whichever draws it first.
    EXPECT_EQ(app::stamp_status(m, t + 1), 1);
    EXPECT_EQ(m.shown_at, t);

    // The status line shows strictly before 4 s, so 4.0 itself is already past it.
    EXPECT_TRUE(app::status_line_shows(3.999));
    EXPECT_FALSE(app::status_line_shows(4.0));

    struct Case {
        double age;
        std::optional<int> alpha;  // none: not shown
    };
    // The toast stays opaque until 4.4 s and then fades linearly to nothing at 5.0 s. At 4.7, 0.3
    // of 0.6 s is left, giving 255 × 0.5 ≈ 128. At 4.94, 0.06 of 0.6 s is left, giving 25.5 ≈ 26.
    const Case cases[] = {{0, 255},   {4.0, 255},          {4.4, 255},       {4.7, 128},
                          {4.94, 26}, {5.0, std::nullopt}, {9, std::nullopt}};
    for (const auto& c : cases) {
        const auto color = app::toast_color(false, c.age);
        ASSERT_EQ(color.has_value(), c.alpha.has_value()) << c.age;
        if (!color) continue;
        EXPECT_NEAR(color->a, *c.alpha, 1) << c.age;
        // Premultiplied: every channel fades with the alpha.
        const double f = color->a / 255.0;
        EXPECT_NEAR(color->r, 74 * f, 1) << c.age;
        EXPECT_NEAR(color->g, 222 * f, 1) << c.age;
        EXPECT_NEAR(color->b, 128 * f, 1) << c.age;
    }
    // An error toast is opaque red at an age of 1 s, not the success green.
    EXPECT_EQ(app::toast_color(true, 1), (config::Rgba{244, 98, 98, 255}));

    // Repaints: none needed until the fade starts, every frame during it.
    EXPECT_NEAR(*app::toast_next_change(1), 3.4, 1e-9);
    EXPECT_EQ(app::toast_next_change(4.5), 0);
    EXPECT_FALSE(app::toast_next_change(5));
}

TEST(StatusTiming, ANewMessageIsShownAnew) {
    Harness h;
    auto state = h.create();
    state.set_status("Cursor applied");
    // The first message is stamped at 10; set_error must replace it with an unstamped one
    // (shown_at NaN), so the new timer starts at its own first draw at 30 instead of inheriting
    // 10.
    app::stamp_status(*state.status, 10);
    state.set_error("Couldn't save settings: disk full");
    EXPECT_TRUE(std::isnan(state.status->shown_at));
    EXPECT_EQ(app::stamp_status(*state.status, 30), 0);
}

// The motion is checked first. A signature motion and a built-in effect both count as Smooth, a
// composed effect counts as Effects, an animation with no motion counts as Pixel, and neither
// counts as Static.
TEST(DesignKind, TheMotionDecidesBeforeTheAnimation) {
    config::CursorConfig d;
    EXPECT_EQ(app::design_kind(d), app::DesignKind::Static);
    d.anim = config::Anim::Lava;
    EXPECT_EQ(app::design_kind(d), app::DesignKind::Pixel);
    d.motion = Motion::of_sig(3);
    EXPECT_EQ(app::design_kind(d), app::DesignKind::Smooth);
    d.motion = Motion::effect(MotionKind::Comet);
    EXPECT_EQ(app::design_kind(d), app::DesignKind::Smooth);
    d.motion = Motion::of_fx(Fx{});
    EXPECT_EQ(app::design_kind(d), app::DesignKind::Effects);
}

TEST(DesignKind, SwitchingAwayAndBackRestoresTheLook) {
    Looks looks;
    config::CursorConfig d = smooth(MotionKind::Nebula);
    d.fill = {10, 20, 30, 255};
    d.size = 64;
    // The look must be remembered before leaving Smooth, or the later switch back would find the
    // default Aurora instead of Nebula.
    app::remember_look(d, looks.refs());
    app::switch_kind(d, app::DesignKind::Static, looks.refs());
    EXPECT_FALSE(d.motion || d.anim);
    app::switch_kind(d, app::DesignKind::Smooth, looks.refs());
    ASSERT_TRUE(d.motion);
    EXPECT_EQ(*d.motion, Motion::effect(MotionKind::Nebula));
    // Everything but the look stays.
    EXPECT_EQ(d.fill, (config::Rgba{10, 20, 30, 255}));
    EXPECT_EQ(d.size, 64);

    // The first switch to Pixel gives the first built-in animation.
    app::switch_kind(d, app::DesignKind::Pixel, looks.refs());
    EXPECT_FALSE(d.motion);
    EXPECT_EQ(d.anim, config::Anim::Rainbow);

    // Effects takes the remembered composed effect; Pixel's anim goes.
    Fx fx{};
    fx.form = static_cast<FxForm>(5);
    // The composed effect is placed in looks.fx before the switch, so Effects restores exactly
    // this value.
    looks.fx = Motion::of_fx(fx);
    app::switch_kind(d, app::DesignKind::Effects, looks.refs());
    EXPECT_EQ(d.motion, Motion::of_fx(fx));
    EXPECT_FALSE(d.anim);
}

// Every case starts from Smooth with a leftover Lava animation. After the switch the animation
// matches the target: none for Static and Effects, and the remembered Coin (not Lava) for Pixel.
TEST(DesignKind, AnySwitchMakesTheAnimationFitTheKind) {
    Looks looks;
    looks.anim = config::Anim::Coin;
    struct Case {
        app::DesignKind to;
        bool motion;
        std::optional<config::Anim> anim;
    };
    const Case cases[] = {
        {app::DesignKind::Static, false, std::nullopt},
        {app::DesignKind::Effects, true, std::nullopt},
        {app::DesignKind::Pixel, false, config::Anim::Coin},
    };
    for (const auto& c : cases) {
        // Smooth, with a stray animation as well.
        config::CursorConfig d = smooth(MotionKind::Comet);
        d.anim = config::Anim::Lava;
        app::switch_kind(d, c.to, looks.refs());
        EXPECT_EQ(d.motion.has_value(), c.motion) << static_cast<int>(c.to);
        EXPECT_EQ(d.anim, c.anim) << static_cast<int>(c.to);
    }
    // Picking the kind it already is changes nothing.
    config::CursorConfig d = smooth(MotionKind::Comet);
    d.anim = config::Anim::Lava;
    app::switch_kind(d, app::DesignKind::Smooth, looks.refs());
    EXPECT_EQ(d.anim, config::Anim::Lava);
    EXPECT_EQ(d.motion, Motion::effect(MotionKind::Comet));
}

TEST(DesignKind, AnImageSwitchedToPixelShowsTheAnimation) {
    Looks looks;
    config::CursorConfig d;
    d.shape = config::Shape::Image;
    d.image_path = "/pictures/cat.png";
    // Pixel cannot show over an image, so the shape becomes Arrow while image_path is kept
    // untouched.
    app::switch_kind(d, app::DesignKind::Pixel, looks.refs());
    EXPECT_EQ(d.anim, config::Anim::Rainbow);
    EXPECT_EQ(d.shape, config::Shape::Arrow);
    EXPECT_EQ(d.image_path, std::filesystem::path("/pictures/cat.png"));
    // Smooth and Effects show over an image anyway: the shape stays.
    d.shape = config::Shape::Image;
    app::switch_kind(d, app::DesignKind::Smooth, looks.refs());
    EXPECT_EQ(d.shape, config::Shape::Image);
}

// remember_look writes only the slot of the design's current kind: Smooth sets effect and Pixel
// sets anim. A Static design writes nothing, so Radar stays.
TEST(DesignKind, RememberedLookFollowsTheShownKind) {
    Looks looks;
    app::remember_look(smooth(MotionKind::Comet), looks.refs());
    EXPECT_EQ(looks.effect, Motion::effect(MotionKind::Comet));
    config::CursorConfig pixel;
    pixel.anim = config::Anim::Radar;
    app::remember_look(pixel, looks.refs());
    EXPECT_EQ(looks.anim, config::Anim::Radar);
    EXPECT_EQ(looks.effect, Motion::effect(MotionKind::Comet));
    app::remember_look(config::CursorConfig{}, looks.refs());
    EXPECT_EQ(looks.anim, config::Anim::Radar);
}

// One frame of art does not count as moving. Pushing a copy of the first frame makes two frames,
// which does, and so does any Smooth motion.
TEST(DesignKind, MovesWithAnAnimationOrSeveralFrames) {
    config::CursorConfig d;
    EXPECT_FALSE(app::design_moves(d));
    d.art = config::PixelArt::new_art(8, 8);
    EXPECT_FALSE(app::design_moves(d));
    d.art->frames.push_back(d.art->frames.front());
    EXPECT_TRUE(app::design_moves(d));
    EXPECT_TRUE(app::design_moves(smooth(MotionKind::Echo)));
}

// The title names a gallery item only while the design still matches that item. The subtitle comes
// from the item's collection, for example "Kintsugi pack" or "Fire".
TEST(DesignTitle, NamesTheItemWhileTheDesignStillCountsAsIt) {
    const auto gallery = library::builtin_gallery();
    const std::size_t pack = first_of(gallery, library::Collection::Kintsugi);
    const std::size_t fire = first_of(gallery, library::Collection::Fire);

    config::CursorConfig d = gallery[pack].config;
    auto t = app::design_title(d, pack, gallery);
    EXPECT_EQ(t.title, gallery[pack].name);
    EXPECT_EQ(t.subtitle, "Kintsugi pack");
    EXPECT_EQ(t.item, pack);

    t = app::design_title(gallery[fire].config, fire, gallery);
    EXPECT_EQ(t.subtitle, "Fire");

    // Size is ignored by the match; the fill colour is not.
    d.size += 20;
    EXPECT_EQ(app::design_title(d, pack, gallery).item, pack);
    d.fill = {1, 2, 3, 255};
    t = app::design_title(d, pack, gallery);
    EXPECT_EQ(t.title, "Your cursor");
    EXPECT_EQ(t.subtitle, "Custom design");
    EXPECT_FALSE(t.item);

    // A selection past the end of the list names nothing.
    EXPECT_FALSE(app::design_title(gallery[0].config, gallery.size(), gallery).item);

    // With no selected item and pixel art present, the art's own name becomes the title under "My
    // cursors".
    d.art = config::PixelArt::new_art(4, 4);
    d.art->name = "Blob";
    t = app::design_title(d, std::nullopt, gallery);
    EXPECT_EQ(t.title, "Blob");
    EXPECT_EQ(t.subtitle, "My cursors");
}

// Collapsed at width 264, the square is 46 wide with an 8-point gap, so Apply gets 264 − 54 = 210.
// Expanded, Apply spans the full width and there is no square.
TEST(CustomisePanel, FooterWidths) {
    const auto collapsed = app::footer_layout(264, false);
    EXPECT_EQ(collapsed.apply_width, 210);
    ASSERT_TRUE(collapsed.square_left);
    // 8 points right of the Apply button, 46 wide, ending at w.
    EXPECT_EQ(*collapsed.square_left, collapsed.apply_width + 8);
    EXPECT_EQ(*collapsed.square_left + 46, 264);

    const auto expanded = app::footer_layout(350, true);
    EXPECT_EQ(expanded.apply_width, 350);
    EXPECT_FALSE(expanded.square_left);
}

TEST(CustomisePanel, EditAndTemplateTogetherEndOnTheLibrary) {
    Harness h;
    auto state = h.create();
    auto art = config::PixelArt::new_art(6, 5);
    art.id = "mine";
    state.settings.cursor = app::design_from_art(art);
    state.customize_open = true;

    // With both flags set, the editor still receives the art ("mine"), but the library page (0)
    // shows with the panel closed. With only the first flag set, the editor page (1) opens and the
    // panel stays open.
    app::act_on_pixel_cursor_buttons(state, true, true);
    EXPECT_EQ(state.page, 0);
    EXPECT_FALSE(state.customize_open);
    EXPECT_EQ(state.editor.art.id, "mine");

    state.customize_open = true;
    app::act_on_pixel_cursor_buttons(state, true, false);
    EXPECT_EQ(state.page, 1);
    EXPECT_TRUE(state.customize_open);
}

TEST(CustomisePanel, EditInCreateLeavesADamagedPixelCursorAlone) {
    Harness h;
    auto state = h.create();
    const std::string before = state.editor.art.id;
    auto art = config::PixelArt::new_art(6, 5);
    // Seven pixels cannot fill a 6 × 5 frame, so the button leaves the editor's art, its undo
    // history and the page as they were.
    art.frames[0].resize(7);  // not 6 × 5 pixels
    state.settings.cursor = app::design_from_art(art);

    app::act_on_pixel_cursor_buttons(state, true, false);
    EXPECT_EQ(state.page, 0);
    EXPECT_EQ(state.editor.art.id, before);
    EXPECT_TRUE(state.editor.undo.empty());
}

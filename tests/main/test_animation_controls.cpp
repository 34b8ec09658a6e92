// The animated-design controls: the looks the picker offers, which one is
// selected and which gallery thumbnail each tile shows, the tile sizes, the
// hue strip and "Tweak it", and the sections drawn through the toolkit
// without a window.
#include <gtest/gtest.h>

#include "main/animation_controls.h"
#include "theme/colors.h"
#include "main/customise_sections.h"
#include "section_fixture.h"

using namespace app_test;

TEST(AnimationControls, ThePickerOffersThePixelAnimationsOrTheBuiltInEffects) {
    const auto gallery = library::builtin_gallery();
    const auto pixel = app::pixel_looks();
    const auto smooth = app::smooth_looks();
    ASSERT_EQ(pixel.size(), 26u);  // 8 rows of 3 and a last row of 2
    ASSERT_EQ(smooth.size(), 24u); // 8 rows of 3
    EXPECT_EQ(app::look_label(pixel.front(), gallery), "Rainbow Arrow");
    EXPECT_EQ(app::look_label(pixel.back(), gallery), "Pixel Rocket");
    EXPECT_EQ(app::look_label(smooth.front(), gallery), "Hellfire");
    EXPECT_EQ(app::look_label(smooth.back(), gallery), "Twinkle Star");
    // Every look has its gallery item of the right collection, showing it.
    for (const auto* list : {&pixel, &smooth})
        for (const auto& entry : *list) {
            const auto item = app::look_gallery_item(entry, gallery);
            ASSERT_TRUE(item) << app::look_label(entry, gallery);
            const auto& d = gallery[*item].config;
            EXPECT_TRUE(app::look_selected(entry, d.anim, d.motion)) << app::look_label(entry, gallery);
            EXPECT_EQ(gallery[*item].collection,
                      entry.anim ? library::Collection::Pixel : library::Collection::Smooth);
        }
    // No gallery: the box stays empty, the label still shows.
    EXPECT_FALSE(app::look_gallery_item(pixel.front(), {}));
    EXPECT_EQ(app::look_label(smooth.front(), {}), "Hellfire");
}

TEST(AnimationControls, Selection) {
    const auto smooth = app::smooth_looks();
    const auto pixel = app::pixel_looks();
    const app::LookEntry aurora{std::nullopt, Motion::effect(MotionKind::Aurora)};
    EXPECT_TRUE(app::look_selected(aurora, std::nullopt, Motion::effect(MotionKind::Aurora)));
    // A hand-drawn design selects none of the built-in effects.
    for (const auto& e : smooth) EXPECT_FALSE(app::look_selected(e, std::nullopt, Motion::of_sig(3)));
    EXPECT_TRUE(app::look_selected(pixel.front(), config::Anim::Rainbow, std::nullopt));
    EXPECT_FALSE(app::look_selected(pixel.front(), std::nullopt, std::nullopt));
    EXPECT_FALSE(app::look_selected(pixel[1], config::Anim::Rainbow, std::nullopt));
}

TEST(AnimationControls, TileSizesAndFittedThumbnails) {
    const float w = app::look_tile_width(300);
    EXPECT_EQ(w, 96);
    EXPECT_FLOAT_EQ(app::look_tile_size(w).y, 91.12f);
    const ImVec2 box = app::look_preview_size(w);
    EXPECT_FLOAT_EQ(box.x, 88);
    EXPECT_FLOAT_EQ(box.y, 65.12f);
    struct Case {
        ImVec2 frame, fitted;
    };
    const Case cases[] = {
        {{40, 30}, {40, 30}},          // smaller: its own size, never enlarged
        {{80, 57.12f}, {80, 57.12f}},  // exactly the fitted area
        {{160, 40}, {80, 20}},         // wider: scaled to the width
        {{200, 200}, {57.12f, 57.12f}},// taller: scaled to the height
    };
    for (const auto& c : cases) {
        const ImVec2 got = app::look_fitted_size(c.frame, box);
        EXPECT_NEAR(got.x, c.fitted.x, 1e-4) << c.frame.x << "x" << c.frame.y;
        EXPECT_NEAR(got.y, c.fitted.y, 1e-4) << c.frame.x << "x" << c.frame.y;
    }
}

TEST(AnimationControls, HueStripAndSummary) {
    EXPECT_EQ(app::hue_strip_color(0), (config::Rgba{255, 124, 124, 255}));
    EXPECT_EQ(app::hue_strip_color(12), (config::Rgba{124, 255, 124, 255}));
    EXPECT_EQ(app::hue_strip_color(24), (config::Rgba{124, 124, 255, 255}));
    EXPECT_EQ(app::pixel_cursor_summary(false, 32, 32, 1), "Pixel art \xc2\xb7 32 \xc3\x97 32 \xc2\xb7 1 frame");
    EXPECT_EQ(app::pixel_cursor_summary(true, 64, 48, 3), "Drawing \xc2\xb7 64 \xc3\x97 48 \xc2\xb7 3 frames");
}

// ---- drawn --------------------------------------------------------------------------

TEST(AnimationControlsUi, SizeChipsLightOnlyOnAnExactSize) {
    float size = 34.0001f;
    Section s([&](app::AppState&) { app::size_chip_row(size, app::animated_size_chips); });
    s.frame();
    const auto chips = s.controls_along(ImVec2(area_min.x, area_min.y + 8), ImVec2(area_max.x - 1, area_min.y + 8));
    ASSERT_EQ(chips.size(), 5u);
    s.ui.mouse(ImVec2(area_min.x - 50, area_min.y));
    s.frame();
    EXPECT_FALSE(Ui::color_box(theme::light_text)) << "34.0001 lights no chip";
    s.click(chips[1]);
    EXPECT_EQ(size, 34.0f);
    s.ui.mouse(ImVec2(area_min.x - 50, area_min.y));
    s.frame();
    const auto lit = Ui::color_box(theme::light_text);
    ASSERT_TRUE(lit);
    EXPECT_NEAR(lit->centre().x, chips[1].x, 2);
}

TEST(AnimationControlsUi, TweakItKeepsOutOfRangeValuesAndResetLeavesTheSize) {
    struct Case {
        const char* what;
        std::function<void(app::AppState&)> draw;
        float size;
        int frames;            // of the pixel cursor; 0 for none
        std::size_t controls;  // down the left edge
        bool reset;            // the last of them is "Reset tweaks"
    };
    const Case cases[] = {
        // Size, Color shift, Reset tweaks: no Speed for a still pixel cursor.
        {"pixel cursor of 200, one frame", [](app::AppState& st) { app::pixel_tweak_section(st); }, 200, 1, 3, true},
        {"pixel cursor of 3 frames", [](app::AppState& st) { app::pixel_tweak_section(st); }, 200, 3, 4, true},
        // Size, the chips' "S", Speed, Color shift, Reset tweaks.
        {"animation of 8", [](app::AppState& st) { app::animated_tweak_section(st); }, 8, 0, 5, true},
        // Size, Speed, Color shift; no chips and no reset.
        {"effect of 300", [](app::AppState& st) { app::motion_tweak_section(st); }, 300, 0, 3, false},
    };
    for (const auto& c : cases) {
        Section s(c.draw);
        auto& d = s.state.settings.cursor;
        d.size = c.size;
        d.anim_speed = 7;  // outside the slider's range too
        d.anim_hue = 400;
        if (c.frames > 0) {
            d.art = config::PixelArt::new_art(4, 4);
            d.art->frames.resize(static_cast<std::size_t>(c.frames), d.art->frames.front());
        }
        for (int i = 0; i < 3; ++i) s.frame();
        EXPECT_EQ(d.size, c.size) << c.what;
        EXPECT_EQ(d.anim_speed, 7) << c.what;
        EXPECT_EQ(d.anim_hue, 400) << c.what;
        const auto down =
            s.controls_along(ImVec2(area_min.x + 2, area_min.y), ImVec2(area_min.x + 2, area_min.y + 300));
        ASSERT_EQ(down.size(), c.controls) << c.what;
        if (!c.reset) continue;
        s.click(down.back());
        EXPECT_EQ(d.anim_speed, 1.0f) << c.what;
        EXPECT_EQ(d.anim_hue, 0.0f) << c.what;
        EXPECT_EQ(d.size, c.size) << c.what;
    }
}

TEST(AnimationControlsUi, ALookTileSetsTheLookAndOnlyVisibleTilesAskForThumbnails) {
    Section s([](app::AppState& st) { app::animation_section(st); });
    auto& d = s.state.settings.cursor;
    d.anim.reset();
    d.motion = Motion::of_sig(3);
    s.state.thumb_queue.clear();
    s.frame();
    // The tiles in view ask for their thumbnails, the rows below the panel's
    // end for nothing.
    const auto& queue = s.state.thumb_queue;
    const auto hellfire = app::look_gallery_item(app::smooth_looks().front(), s.state.gallery);
    const auto twinkle = app::look_gallery_item(app::smooth_looks().back(), s.state.gallery);
    EXPECT_NE(std::find(queue.begin(), queue.end(), *hellfire), queue.end());
    EXPECT_EQ(std::find(queue.begin(), queue.end(), *twinkle), queue.end());
    const auto first_row = s.controls_along(ImVec2(area_min.x, area_min.y + 40), ImVec2(area_max.x - 1, area_min.y + 40));
    ASSERT_EQ(first_row.size(), 3u);
    s.click(first_row[1]);
    ASSERT_TRUE(d.motion);
    EXPECT_EQ(*d.motion, Motion::effect(MotionKind::BlueFlame));
    EXPECT_FALSE(d.anim);
}

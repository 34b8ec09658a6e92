#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "config/cursor_config.h"
#include "motion/fixtures.h"
#include "motion/hue.h"
#include "motion/kit/arrow.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "motion/set/role_pictures.h"
#include "set_fixtures.h"

using namespace set_test;

namespace {

config::CursorConfig design_of_size(float size, float speed = 1.0f, float hue = 0.0f) {
    config::CursorConfig d;
    d.size = size;
    d.anim_speed = speed;
    d.anim_hue = hue;
    return d;
}

render::Rendered role(std::uint8_t kind, const config::CursorConfig& design, const set::SetPalette& palette,
                      std::uint32_t workers = 4) {
    auto r = set::render_role(kind, design, 1.0f, palette, workers);
    EXPECT_TRUE(r) << r.error();
    return r ? std::move(r).value() : render::Rendered{};
}

// The pixel under design point (x, y) of a role frame at `s` pixels per unit.
Rgba at_point(const render::Frame& f, float s, float x, float y) {
    return pixel(f, std::uint32_t(float(f.hot_x) + s * x), std::uint32_t(float(f.hot_y) + s * y));
}

}  // namespace

TEST(RolePictures, FrameCountsTimesAndGeometry) {
    struct Case {
        std::uint8_t kind;
        std::uint32_t frames, ms, ms_at_speed_2;
        std::uint32_t width, height, hot_x, hot_y;  // at size 24, scale 1
    };
    const Case cases[] = {
        {1, 40, 50, 25, 15, 24, 7, 12},   // text: 0.6 × 1.0 units at 24 px
        {2, 36, 30, 16, 22, 22, 11, 11},  // busy: 15 ms is raised to 16
        {3, 40, 40, 20, 24, 24, 12, 12},  {4, 40, 40, 20, 16, 25, 8, 2},
        {5, 40, 40, 20, 25, 25, 12, 12},  {6, 40, 40, 20, 25, 25, 12, 12},
        {7, 40, 40, 20, 25, 25, 12, 12},  {8, 40, 40, 20, 25, 25, 12, 12},
        {9, 40, 40, 20, 25, 25, 12, 12},  {10, 40, 45, 23, 23, 23, 11, 11},
        {11, 40, 40, 20, 24, 33, 9, 5},
    };
    for (const Case& c : cases) {
        const render::Rendered r = role(c.kind, design_of_size(24), plain_palette());
        ASSERT_EQ(r.frames.size(), c.frames) << int(c.kind);
        EXPECT_EQ(r.frame_ms, c.ms) << int(c.kind);
        EXPECT_FALSE(r.pixelated);
        for (const render::Frame& f : r.frames) {
            EXPECT_EQ(f.width, c.width) << int(c.kind);
            EXPECT_EQ(f.height, c.height) << int(c.kind);
            EXPECT_EQ(f.hot_x, c.hot_x) << int(c.kind);
            EXPECT_EQ(f.hot_y, c.hot_y) << int(c.kind);
        }
        EXPECT_EQ(role(c.kind, design_of_size(24, 2.0f), plain_palette()).frame_ms, c.ms_at_speed_2) << int(c.kind);
    }
}

TEST(RolePictures, PixelsDoNotDependOnTheWorkers) {
    for (std::uint8_t kind = 1; kind <= 11; ++kind) {
        const render::Rendered one = role(kind, design_of_size(32), textured_palette(), 1);
        const render::Rendered many = role(kind, design_of_size(32), textured_palette(), 5);
        ASSERT_EQ(one.frames.size(), many.frames.size());
        for (std::size_t i = 0; i < one.frames.size(); ++i) {
            ASSERT_EQ(one.frames[i].rgba, many.frames[i].rgba) << int(kind) << " frame " << i;
        }
    }
}

TEST(RolePictures, ShineSweepShowsOnlyInsideTheLoopAndTheShape) {
    const raster::Path shape = motion_test::rect(-0.2f, -0.2f, 0.4f, 0.4f);
    for (const float p : {-0.1f, 0.0f, 1.0f, 1.3f}) {
        motion::Canvas c = motion_test::canvas(100, 100, {0.5f, 0.5f}, 100.0f);
        set::shine_sweep(motion::Pen(c), shape, p, 0.5f, -0.5f, 0.14f);
        EXPECT_TRUE(motion_test::blank(c)) << p;
    }
    // Halfway up a sweep from 0.5 to −0.5 the band is centred on y = 0.
    motion::Canvas c = motion_test::canvas(100, 100, {0.5f, 0.5f}, 100.0f);
    set::shine_sweep(motion::Pen(c), shape, 0.5f, 0.5f, -0.5f, 0.14f);
    EXPECT_NEAR(motion_test::px(c, 50, 50).a, 150, 8);
    EXPECT_EQ(motion_test::px(c, 50, 50).r, motion_test::px(c, 50, 50).a);  // white
    EXPECT_LT(motion_test::px(c, 50, 37).a, 75);
    EXPECT_EQ(motion_test::px(c, 50, 22).a, 0);
    EXPECT_EQ(motion_test::px(c, 80, 50).a, 0);  // outside the shape
}

TEST(RolePictures, TheIBeamShinesOnlyBetweenATenthAndSevenTenths) {
    // Frames t and 1 − t breathe alike and differ only by the shine: they
    // are the same exactly when neither has it (t ≤ 0.1).
    const render::Rendered r = role(set::kind_text, design_of_size(48), plain_palette());
    for (std::size_t i = 1; i < 20; ++i) {
        EXPECT_EQ(r.frames[i].rgba == r.frames[40 - i].rgba, i <= 4) << "frame " << i;
    }
}

TEST(RolePictures, TheChevronRisesBetweenTwoAndNineTenths) {
    // The accent colours only the chevron: frames differ with another accent
    // exactly while it shows (0.2 < t < 0.9).
    set::SetPalette other = plain_palette();
    other.accent = motion::rgba(0, 200, 0);
    const render::Rendered a = role(set::kind_alternate, design_of_size(48), plain_palette());
    const render::Rendered b = role(set::kind_alternate, design_of_size(48), other);
    for (std::size_t i = 0; i < 40; ++i) EXPECT_EQ(a.frames[i].rgba != b.frames[i].rgba, i > 8 && i < 36) << i;
}

TEST(RolePictures, TheBusyHeadStartsAtTheTop) {
    const render::Rendered r = role(set::kind_busy, design_of_size(100), plain_palette());
    const Rgba head = at_point(r.frames[0], 90.0f, 0.0f, -0.27f);  // busy is 0.9 units: S = 100, not capped
    EXPECT_GT(head[0], 230);
    EXPECT_GT(head[1], 230);
    const Rgba bottom = at_point(r.frames[0], 100.0f, 0.0f, 0.27f);
    EXPECT_LT(bottom[1], 200);  // the ring's grey gradient, no head there
}

TEST(RolePictures, TheResizeRolesDifferOnlyByTheirTurn) {
    // Along the arrow 0.3 units out from the hotspot there is arrow; across
    // it there is at most a shadow.
    const float d = 0.3f, k = 0.3f * 0.70710678f;
    struct Case {
        std::uint8_t kind;
        raster::Point along, across;
    };
    const Case cases[] = {
        {set::kind_resize_ns, {0, -d}, {d, 0}},
        {set::kind_resize_we, {d, 0}, {0, -d}},
        {set::kind_resize_nwse, {-k, -k}, {k, -k}},  // upper head toward the upper left
        {set::kind_resize_nesw, {k, -k}, {-k, -k}},  // and toward the upper right
    };
    for (const Case& c : cases) {
        const render::Frame f = role(c.kind, design_of_size(100), plain_palette()).frames[0];
        for (const float sign : {1.0f, -1.0f}) {
            EXPECT_EQ(at_point(f, 100, sign * c.along.x, sign * c.along.y)[3], 255) << int(c.kind);
            EXPECT_LT(at_point(f, 100, sign * c.across.x, sign * c.across.y)[3], 110) << int(c.kind);
        }
    }
}

TEST(RolePictures, TheMoveCrossBreathes) {
    // Arm tips at 0.39 (t = 0) and 0.44 (t = 0.5), outlined 0.045 further out.
    const render::Rendered r = role(set::kind_move, design_of_size(100), plain_palette());
    EXPECT_LT(at_point(r.frames[0], 100, 0, -0.455f)[3], 30);
    EXPECT_EQ(at_point(r.frames[20], 100, 0, -0.455f)[3], 255);
    EXPECT_LT(at_point(r.frames[0], 100, -0.455f, 0)[3], 30);
    EXPECT_EQ(at_point(r.frames[20], 100, -0.455f, 0)[3], 255);
}

TEST(RolePictures, TheNoEntrySignIsRedAndStillAfterItsShake) {
    const render::Rendered plain = role(set::kind_unavailable, design_of_size(40), plain_palette());
    for (std::size_t i = 16; i < 40; ++i) EXPECT_EQ(plain.frames[i].rgba, plain.frames[16].rgba) << i;  // t ≥ 0.4
    EXPECT_NE(plain.frames[3].rgba, plain.frames[16].rgba);

    set::SetPalette green = plain_palette();
    green.base = green.light = green.dark = motion::rgba(0, 200, 0);
    for (const set::SetPalette& palette : {green, textured_palette()}) {
        const render::Rendered other = role(set::kind_unavailable, design_of_size(40), palette);
        for (std::size_t i = 0; i < 40; ++i) ASSERT_EQ(other.frames[i].rgba, plain.frames[i].rgba) << i;
    }
    const Rgba ring = at_point(plain.frames[20], 40, 0.0f, -0.3f);
    EXPECT_GT(ring[0], 150);
    EXPECT_LT(ring[1], 120);
}

TEST(RolePictures, ATextureFillsTheShapesButNeverTheCuff) {
    texture_saw_plain_arrow = false;
    const render::Rendered beam = role(set::kind_text, design_of_size(100), textured_palette());
    const render::Rendered hand = role(set::kind_link, design_of_size(100), textured_palette());
    EXPECT_FALSE(texture_saw_plain_arrow);  // every worker painted the covering square
    EXPECT_FALSE(sig::arrow_override());

    // The design at each frame's phase: the early colour up to t = 0.5, then
    // the late one (no shine from t = 0.7 on).
    for (std::size_t i : {0u, 1u, 2u, 3u}) EXPECT_EQ(at_point(beam.frames[i], 100, 0, 0), rgba_of(texture_early)) << i;
    for (std::size_t i = 28; i < 40; ++i) EXPECT_EQ(at_point(beam.frames[i], 100, 0, 0), rgba_of(texture_late)) << i;

    EXPECT_EQ(at_point(hand.frames[0], 100, 0.2f, 0.75f), rgba_of(texture_early));  // palm
    const Rgba cuff = at_point(hand.frames[0], 100, 0.2f, 1.0f);  // the accent, magenta
    EXPECT_GT(cuff[0], 150);
    EXPECT_LT(cuff[1], 60);
    EXPECT_GT(cuff[2], 150);
}

TEST(RolePictures, HueRotationTurnsFinishedFramesAndKeepsThePalettesColours) {
    set::SetPalette palette = plain_palette();
    palette.base = motion::rgba(200, 40, 40);
    palette.light = motion::rgba(255, 120, 120);
    palette.dark = motion::rgba(120, 0, 0);
    const render::Rendered plain = role(set::kind_busy, design_of_size(32), palette);
    const render::Rendered slight = role(set::kind_busy, design_of_size(32, 1.0f, 0.5f), palette);
    const render::Rendered quarter = role(set::kind_busy, design_of_size(32, 1.0f, 90.0f), palette);
    // Drawn with the palette turned back a quarter, then every finished frame
    // turned a quarter forward.
    const render::Rendered unturned = role(set::kind_busy, design_of_size(32), set::hue_turned(palette, -90.0f));
    for (std::size_t i = 0; i < plain.frames.size(); ++i) {
        EXPECT_EQ(slight.frames[i].rgba, plain.frames[i].rgba) << i;
        std::vector<std::uint8_t> turned = unturned.frames[i].rgba;
        motion::hue_rotate(turned, 0.25f);
        EXPECT_EQ(quarter.frames[i].rgba, turned) << i;
    }
    // So the ring keeps the palette's red, whatever the hue setting.
    const Rgba ring = at_point(quarter.frames[0], 32, 0.0f, 0.27f);
    const Rgba ring_plain = at_point(plain.frames[0], 32, 0.0f, 0.27f);
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(ring[c], ring_plain[c], 3) << c;

    // The no-entry sign is not turned at all.
    const render::Rendered sign = role(set::kind_unavailable, design_of_size(32), palette);
    const render::Rendered sign_turned = role(set::kind_unavailable, design_of_size(32, 1.0f, 90.0f), palette);
    for (std::size_t i = 0; i < sign.frames.size(); ++i) EXPECT_EQ(sign_turned.frames[i].rgba, sign.frames[i].rgba);
}

TEST(RolePictures, HueTurnedPalettes) {
    set::SetPalette p = plain_palette();
    p.base = motion::rgba(255, 0, 0);
    p.design = 30;
    p.phase = 0.5f;
    const set::SetPalette third = set::hue_turned(p, 120.0f);
    EXPECT_EQ(third.base, motion::rgba(0, 255, 0));
    EXPECT_EQ(third.light, p.light);  // white stays white
    EXPECT_EQ(third.contrast, motion::rgba(255, 0, 0));  // blue to red
    EXPECT_EQ(third.design, 30);
    EXPECT_EQ(third.phase, 0.5f);
    EXPECT_EQ(set::hue_turned(p, 0.5f).base, p.base);
}

/*
 * Tests the glow aura helpers: outline mirroring, bolt points and their rand channel counter,
 * lightning, shockwave rings, glitch row shifts, bats and folding wings. Most drawings use a 128 ×
 * 128 canvas at 64 pixels a unit with origin (1, 1), so design −1 to 1 fills it and px converts a
 * design coordinate into a pixel index. Randomness comes from fx::rand keyed by frame_seed(t), so
 * the same t must give the same bytes. The glitch test recomputes that seed to predict which
 * frames stay untouched and how far the channels shift.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../fixtures.h"
#include "motion/fx/fx_auras_glow.h"
#include "motion/fx/fx_parts.h"
#include "motion/shape_field.h"

namespace {

using motion_test::alpha_at;
using motion_test::canvas;

constexpr float kScale = 64.0f;
motion::Canvas frame() { return canvas(128, 128, {1.0f, 1.0f}, kScale); }
// The design value is shifted by 1, scaled by 64 and truncated: 0 gives pixel 64, and 0.19 gives
// 76.
std::uint32_t px(float design) { return std::uint32_t((design + 1.0f) * kScale); }

const fx::FxPalette kPalette{0xFF00003C, 0xFF0018A0, 0xFF0068FF, 0xFF32C8FF, 0xFFDCFAFF, 0xFF1E8CFF, 0xFF302010};

TEST(GlowAuras, MirrorOutlineDoesNotRepeatTheAxisPoints) {
    std::vector<raster::Point> half;
    // From 10 half points, x = i and y = 10i, the mirror adds 8 more, indices 8 down to 1 with x
    // negated; points 0 and 9 are the axis points and appear once, so all[10] is (−8, 80).
    for (int i = 0; i < 10; ++i) half.push_back({float(i), float(10 * i)});
    const auto all = fx::mirror_outline_points(half);
    ASSERT_EQ(all.size(), 18u);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(all[10 + k].x, -float(8 - k));
        EXPECT_EQ(all[10 + k].y, float(10 * (8 - k)));
    }
}

TEST(GlowAuras, BoltHasSeventeenPointsFromStartToEndAndUsesFifteenChannels) {
    std::uint32_t channel = 5;
    const auto points = fx::bolt_points(42, {0.1f, 0.2f}, {0.4f, -0.1f}, channel);
    ASSERT_EQ(points.size(), 17u);
    EXPECT_EQ(points.front(), (raster::Point{0.1f, 0.2f}));
    EXPECT_EQ(points.back(), (raster::Point{0.4f, -0.1f}));
    // channel is passed by reference and comes back advanced by 14, from 5 to 19.
    EXPECT_EQ(channel, 5u + 14u);
}

TEST(GlowAuras, LightningBoltsAreFixedPerFrameAndNeedEdgePoints) {
    motion::Canvas a = frame();
    motion::Canvas b = frame();
    const auto field = motion::shape_field(a, motion_test::rect(-0.2f, -0.3f, 0.4f, 0.6f));
    const raster::Rect bounds{-0.2f, -0.3f, 0.2f, 0.3f};
    fx::lightning_bolts(a, field, kPalette, bounds, 0.123f);
    fx::lightning_bolts(b, field, kPalette, bounds, 0.123f);
    EXPECT_FALSE(motion_test::blank(a));
    EXPECT_EQ(a.pixmap.data(), b.pixmap.data());
    // Bolts point away from the form: its centre stays dark.
    EXPECT_EQ(alpha_at(a, px(0.0f), px(0.0f)), 0);

    motion::Canvas none = frame();
    // An empty path gives a field with no edge points, so no bolt has a place to start and the
    // canvas stays blank.
    fx::lightning_bolts(none, motion::shape_field(none, raster::Path{}), kPalette, bounds, 0.123f);
    EXPECT_TRUE(motion_test::blank(none));
}

TEST(GlowAuras, ShockwaveRingsAtTimeZero) {
    motion::Canvas c = frame();
    fx::shockwave_aura(c, kPalette, 0.0f);
    // Rings of radius 0.05, 0.19 and 0.33 about the tip; between the first
    // two (glow reaching 0.04 either side) nothing.
    for (float r : {0.19f, 0.33f}) EXPECT_GT(alpha_at(c, px(r), px(0.0f)), 0) << r;
    // Ring glow covers 0.01 to 0.09 and 0.15 to 0.23, so 0.12 falls in the gap; 0.5 is past the
    // outer ring's reach of 0.37.
    EXPECT_EQ(alpha_at(c, px(0.12f), px(0.0f)), 0);
    EXPECT_EQ(alpha_at(c, px(0.5f), px(0.0f)), 0);
    // The first ring is stroked at full opacity, the third at (1/3)^1.5.
    EXPECT_GT(alpha_at(c, px(0.05f), px(0.0f)), alpha_at(c, px(0.33f), px(0.0f)));
}

TEST(GlowAuras, GlitchFramesLeaveOrSplitThePixels) {
    motion::Canvas base = frame();
    auto& data = base.pixmap.data();
    // Paints column 60 of every row opaque white; pixels are 4 bytes each with a row stride of 128
    // × 4.
    for (std::uint32_t y = 0; y < 128; ++y) {
        std::uint8_t* p = &data[(y * 128 + 60) * 4];
        p[0] = p[1] = p[2] = p[3] = 255;
    }
    bool saw_still = false;
    bool saw_glitch = false;
    for (int i = 0; i < 40; ++i) {
        const float t = float(i) / 40.0f;
        motion::Canvas c = base;
        fx::glitch_aura(c, t);
        const std::uint32_t seed = fx::frame_seed(t);
        // When rand(seed, 1) is above 0.5 the frame is left exactly as it was.
        if (fx::rand(seed, 1) > 0.5f) {
            EXPECT_EQ(c.pixmap.data(), base.pixmap.data()) << t;
            saw_still = true;
            continue;
        }
        saw_glitch = true;
        // The channel split is 0.02 to 0.05 units, 1.28 to 3.2 pixels at 64 a unit, which rounds
        // to 1 to 3 pixels.
        const int ca = int(std::round((0.02f + 0.03f * fx::rand(seed, 2)) * kScale));
        const auto slices = fx::glitch_slices(seed, 128, kScale);
        for (std::uint32_t y = 0; y < 128; ++y) {
            bool sliced = false;
            // Rows inside a glitch slice are also moved sideways, so the fixed column check is
            // skipped there.
            for (const auto& s : slices) sliced = sliced || (s.start <= int(y) && int(y) < s.end);
            if (sliced) continue;
            // Red comes from ca pixels to the right, blue from ca to the left.
            EXPECT_EQ(motion_test::px(c, std::uint32_t(60 - ca), y).r, 255) << t << " " << y;
            EXPECT_EQ(motion_test::px(c, 60, y).g, 255);
            EXPECT_EQ(motion_test::px(c, std::uint32_t(60 + ca), y).b, 255);
            // Red is only known to have left column 60 when the split is at least one pixel.
            if (ca > 0) {
                EXPECT_EQ(motion_test::px(c, 60, y).r, 0);
            }
        }
    }
    EXPECT_TRUE(saw_still);
    EXPECT_TRUE(saw_glitch);
}

TEST(GlowAuras, BatsAreFilledWithTheShade) {
    // Fine pixels round bat 0, at angle 0: (0.55, −0.2) with the bounds
    // centred on (0, 0); its body is only about 0.05 units across.
    motion::Canvas c = canvas(200, 200, {-0.3f, 0.5f}, 400.0f);
    const raster::Rect bounds{-0.3f, -0.4f, 0.3f, 0.4f};
    fx::bats_aura(c, kPalette, bounds, 0.0f);
    // Pixel (100, 119) is design (100/400 + 0.3, 119/400 − 0.5) = (0.55, −0.2025), inside bat 0's
    // body, which is painted opaque with palette entry 6, the shade.
    const auto p = motion_test::px(c, 100, 119);
    EXPECT_EQ(p.a, 255);
    EXPECT_EQ(p.r, 0x10);
    EXPECT_EQ(p.g, 0x20);
    EXPECT_EQ(p.b, 0x30);
}

TEST(GlowAuras, WingsFoldToTheirNarrowestAtThreeQuarters) {
    const auto span = [](float t) {
        motion::Canvas c = frame();
        fx::wings_aura(c, kPalette, fx::EmblemAnchor{0.0f, 0.0f, 0.2f}, t);
        std::uint32_t right = 0;
        for (std::uint32_t y = 0; y < 128; ++y)
            for (std::uint32_t x = 0; x < 128; ++x)
                if (alpha_at(c, x, y) > 0) right = std::max(right, x);
        // span is the rightmost painted column converted back to design x, which gives the reach
        // of the right wing.
        return float(right) / kScale - 1.0f;
    };
    const float open = span(0.25f);
    const float folded = span(0.75f);
    EXPECT_GT(open, folded);
    // Even fully folded, the wings still reach to the right of the anchor.
    EXPECT_GT(folded, 0.0f);
}

}  // namespace

/*
 * These tests check the lightning, comet, orbit and ripple effects mainly through their per-frame
 * geometry, plus a few drawn pixels. Each effect exposes a function of the loop phase, with an
 * index for repeated parts, that returns bolts, balls, a moon or rings. The tests compare those
 * results with hand-worked numbers and bounds, and check that drawn frames depend only on the
 * phase. Two helpers build canvases and read back the pixel under a design point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "motion/canvas.h"
#include "motion/color.h"
#include "motion/effects/building_blocks.h"
#include "motion/effects/lightning_comet_orbit_ripple.h"
#include "motion/kit/arrow.h"

namespace {

using motion::rgba;

// The canvas is w × h design units at scale s, rounded up to whole pixels; design point (0, 0)
// lies origin units in from the top-left corner on both axes.
motion::Canvas frame(float w, float h, float origin, float s) {
    auto c = motion::Canvas::create(std::uint32_t(std::ceil(w * s)), std::uint32_t(std::ceil(h * s)),
                                    raster::Point{origin, origin}, s);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that return
    // void.
    EXPECT_TRUE(c.ok());
    return std::move(c).value();
}

// The canvas pixel under design point p.
raster::PremultipliedColor at(const motion::Canvas& c, raster::Point p) {
    // Truncation picks the pixel whose square holds the point: for x = 0.1 with origin 0.18 at
    // scale 60, (0.1 + 0.18) × 60 = 16.8 gives column 16.
    return c.pixmap.pixel(std::uint32_t((p.x + c.origin.x) * c.scale), std::uint32_t((p.y + c.origin.y) * c.scale));
}

// The point is projected onto ab, and u is clamped to [0, 1] so the nearest point stays on the
// segment and does not run onto its extension; the arithmetic is done in double.
float distance_to_segment(raster::Point p, raster::Point a, raster::Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double u = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return float(std::hypot(p.x - (a.x + u * dx), p.y - (a.y + u * dy)));
}

TEST(LightningRandom, IsSeededByThePhaseInThousandths) {
    // Seed 0: 0xFEAEEB8D mixed, then xorshift; the first draws are
    // 2192 and 8557 ten-thousandths, so frame 0 flickers at 0.6096 with three bolts.
    motion::LightningRandom zero(0.0f);
    // The state seeded from phase 0 is pinned, so any change in the seeding or mixing shows up
    // here first.
    EXPECT_EQ(zero.state(), 0x349F02E1u);
    EXPECT_FLOAT_EQ(zero.draw(), 0.2192f);
    EXPECT_FLOAT_EQ(zero.draw(), 0.8557f);
    const motion::LightningFrame first = motion::lightning_frame(0.0f);
    EXPECT_FLOAT_EQ(first.flicker, 0.6096f);
    EXPECT_EQ(first.bolts.size(), 3u);

    // Negative phases count as seed 0; phases in the same thousandth share a seed.
    EXPECT_EQ(motion::LightningRandom(-0.3f).state(), 0x349F02E1u);
    // 0.0414 and 0.0416 both truncate to thousandth 41, while 0.041 and 0.042 are expected to give
    // different seeds.
    EXPECT_EQ(motion::LightningRandom(0.0414f).state(), motion::LightningRandom(0.0416f).state());
    EXPECT_NE(motion::LightningRandom(0.041f).state(), motion::LightningRandom(0.042f).state());
}

// The test sweeps 1000 phases; every frame must hold one to three bolts, and flicker must stay in
// [0.5, 1).
TEST(Lightning, OneToThreeBoltsFromTheOutlineOfBoundedLength) {
    const auto& corners = sig::arrow_polygon;
    int counts[4] = {};
    for (int i = 0; i < 1000; ++i) {
        const float t = float(i) / 1000.0f;
        const motion::LightningFrame f = motion::lightning_frame(t);
        ASSERT_GE(f.bolts.size(), 1u);
        ASSERT_LE(f.bolts.size(), 3u);
        // The counts are indexed by bolt count; slot 0 stays unused because the ASSERTs above stop
        // on zero bolts.
        ++counts[f.bolts.size()];
        EXPECT_GE(f.flicker, 0.5f);
        EXPECT_LT(f.flicker, 1.0f);
        for (const motion::Bolt& b : f.bolts) {
            ASSERT_GE(b.edge, 0);
            ASSERT_LE(b.edge, 6);
            const raster::Point start = b.points.front(), end = b.points.back();
            // Each bolt starts on outline edge b.edge; the % 7 wraps edge 6 back to corner 0.
            EXPECT_LT(distance_to_segment(start, corners[b.edge], corners[(b.edge + 1) % 7]), 1e-6) << "t " << t;
            const float length = std::hypot(end.x - start.x, end.y - start.y);
            EXPECT_GE(length, 0.22f - 1e-6f) << "t " << t;
            EXPECT_LE(length, 0.44f + 1e-6f) << "t " << t;
            // Jagged, but never far from the straight line: the offsets
            // halve each pass, at most 0.28 L × (1 + 1/2 + 1/4 + 1/8).
            for (const raster::Point& p : b.points) {
                // The bound is 0.28 × 1.875 = 0.525 of the bolt's length, plus float slack.
                EXPECT_LE(distance_to_segment(p, start, end), 0.28f * length * 1.875f + 1e-5f);
            }
        }
    }
    // More than 200 of the 1000 frames for each count shows that all three counts occur.
    EXPECT_GT(counts[1], 200);
    EXPECT_GT(counts[2], 200);
    EXPECT_GT(counts[3], 200);
}

TEST(Lightning, TheSamePhaseDrawsTheSameBolts) {
    const auto draw = [](float t) {
        motion::Canvas c = frame(1.3f, 1.7f, 0.35f, 40.0f);
        motion::draw_lightning(c, motion::arrow_polygon_path(), t);
        return c.pixmap.data();
    };
    EXPECT_EQ(draw(5.0f / 24.0f), draw(5.0f / 24.0f));
    // 5/24 and 6/24 fall in different thousandths, so they seed different random draws.
    EXPECT_NE(draw(5.0f / 24.0f), draw(6.0f / 24.0f));
}

TEST(Comet, BallsLeaveTheArrowShrinkingAndTurningViolet) {
    const motion::Ball first = motion::comet_ball(0, 0.0f);
    EXPECT_FLOAT_EQ(first.centre.x, 0.34f);
    EXPECT_FLOAT_EQ(first.centre.y, 0.72f);
    EXPECT_FLOAT_EQ(first.radius, 0.072f);
    EXPECT_EQ(first.colour, motion::hsv(0.52f, 0.7f, 1.0f));
    EXPECT_EQ(first.alpha, 255);

    // At age 0.9 the radius has fallen to a quarter of 0.072, and the alpha is 255 × 0.28 rounded,
    // while the hue has moved on by 0.25 × 0.9.
    const motion::Ball old = motion::comet_ball(0, 0.9f);
    EXPECT_NEAR(old.centre.x, 0.750f, 5e-4);
    EXPECT_NEAR(old.centre.y, 1.132f, 5e-4);
    EXPECT_NEAR(old.radius, 0.018f, 1e-6);
    EXPECT_EQ(old.alpha, 71);  // round(255 × 0.28)
    EXPECT_EQ(old.colour, motion::hsv(0.52f + 0.25f * 0.9f, 0.7f, 1.0f));

    // Ball 3 at t = 0.8 is a whole loop on: as young as ball 3 at t = 0.8 − 1.
    EXPECT_NEAR(motion::comet_ball(3, 0.8f).radius, motion::comet_ball(1, 0.0f).radius, 1e-6);
}

TEST(Orbit, TheMoonPassesInFrontThenBehind) {
    const motion::Moon start = motion::orbit_moon(0.0f);
    EXPECT_TRUE(start.in_front);
    // The constants are cos 0.5 and sin 0.5: at phase 0 the moon lies on a circle of radius 0.46
    // about (0.30, 0.52), with y measured upward by the sine.
    EXPECT_NEAR(start.centre.x, 0.30f + 0.46f * 0.8775825f, 1e-6);
    EXPECT_NEAR(start.centre.y, 0.52f - 0.46f * 0.4794255f, 1e-6);
    EXPECT_TRUE(motion::orbit_moon(0.25f).in_front);
    EXPECT_FALSE(motion::orbit_moon(0.75f).in_front);

    // Behind, the moon's middle lies under the arrow's white body; in front
    // it shows its own pale cyan.
    for (float t : {0.25f, 0.75f}) {
        motion::Canvas c = frame(1.0f, 1.3f, 0.18f, 60.0f);
        motion::draw_orbit(c, motion::arrow_polygon_path(), t);
        const raster::PremultipliedColor p = at(c, motion::orbit_moon(t).centre);
        if (t == 0.25f) EXPECT_EQ(p, (raster::PremultipliedColor{0xBE, 0xFA, 0xFF, 255}));
        else EXPECT_EQ(p, (raster::PremultipliedColor{255, 255, 255, 255}));
    }
}

// Ring 1 is half a loop ahead of ring 0: its radius 0.165 is 0.04 plus half of the 0.25 growth,
// its alpha 115 is half of 230, and its width is 0.035 × 0.75.
TEST(Ripple, TwoRingsHalfALoopApart) {
    const motion::Ring near = motion::ripple_ring(0, 0.0f);
    EXPECT_FLOAT_EQ(near.radius, 0.04f);
    EXPECT_EQ(near.alpha, 230);
    EXPECT_FLOAT_EQ(near.width, 0.035f);
    const motion::Ring far = motion::ripple_ring(1, 0.0f);
    EXPECT_FLOAT_EQ(far.radius, 0.165f);
    EXPECT_EQ(far.alpha, 115);
    EXPECT_FLOAT_EQ(far.width, 0.02625f);
    // Just before the loop ends ring 0 has grown to 0.29 and faded out.
    const motion::Ring last = motion::ripple_ring(0, std::nextafter(1.0f, 0.0f));
    EXPECT_NEAR(last.radius, 0.29f, 1e-6);
    EXPECT_EQ(last.alpha, 0);
}

}  // namespace

/*
 * Tests the wand design (number 5). Its gold star stays on the hotspot at the origin while the
 * stick leans. The star's glow grows toward half loop, and the override square leaves frames
 * byte-identical. Points on the stick go through leaned before sampling.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "design_canvas.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"

namespace {

using raster::Point;
using sig_test::draw;
using sig_test::pixel_at;

constexpr std::uint8_t wand = 5;
constexpr sig_test::Room wand_room{1.18f, 1.24f, 0.24f, 0.24f};

// Uses only the a, b, c and d entries of sig::object_lean, so the point is turned about the origin
// with no offset added. That keeps the stick's samples anchored at the hotspot.
Point leaned(Point p) {
    const raster::Transform& m = sig::object_lean;
    return {m.a * p.x + m.b * p.y, m.c * p.x + m.d * p.y};
}

TEST(Wand, StarStaysOnTheHotspotWhileTheStickLeans) {
    for (const float t : {0.0f, 0.25f, 0.5f, 0.75f}) {
        const motion::Canvas frame = draw(wand, wand_room, t);
        const auto star = pixel_at(frame, {0.0f, 0.0f});
        EXPECT_EQ(star[3], 255) << "t " << t;
        EXPECT_GT(star[0], 230) << "t " << t;
        EXPECT_LT(star[2], 200) << "t " << t;  // gold, not white
        // The stick is dark purple along its leaning axis, and nothing lies
        // where an upright stick would be.
        const auto stick = pixel_at(frame, leaned({0.0f, 0.85f}));
        EXPECT_EQ(stick[3], 255) << "t " << t;
        EXPECT_LT(stick[0], 110) << "t " << t;
        EXPECT_GT(stick[2], stick[1]) << "t " << t;
        // The same distance straight down must be empty, which shows the stick is turned rather
        // than upright.
        EXPECT_EQ(pixel_at(frame, {0.0f, 0.85f})[3], 0) << "t " << t;
        // The first gold band.
        const auto band = pixel_at(frame, leaned({0.0f, 0.64f}));
        EXPECT_GT(band[0], 180) << "t " << t;
        EXPECT_LT(band[2], 110) << "t " << t;
    }
}

TEST(Wand, StarGlowsBrightestAtHalfLoop) {
    // Above the star's top point only its glow reaches.
    const Point above{0.0f, -0.2f};
    const int dim = pixel_at(draw(wand, wand_room, 0.0f), above)[3];
    const int bright = pixel_at(draw(wand, wand_room, 0.5f), above)[3];
    // The glow is already visible at t 0, so the test measures that it grows rather than that it
    // appears.
    EXPECT_GT(dim, 0);
    EXPECT_GT(bright, dim);
}

TEST(Wand, SameFrameUnderTheOverride) {
    const motion::Canvas here = draw(wand, wand_room, 0.37f);
    sig::override_arrow_with_square();
    const motion::Canvas overridden = draw(wand, wand_room, 0.37f);
    // The override is shared state, so it is cleared right after the one draw that needs it and
    // before the comparison.
    sig::clear_arrow_override();
    EXPECT_EQ(here.pixmap.data(), overridden.pixmap.data());
}

}  // namespace

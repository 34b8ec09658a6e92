/*
 * Checks moonsteel's animation functions directly, and then draws a frame and samples pixels. The
 * crescent width and glow alpha grow from t = 0 to t = 0.5. Each of four stars repeats every half
 * loop. The sampled frame must show a lit left facet, a pale crescent and a painted tip.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "design_canvas.h"
#include "motion/sig/moonsteel.h"

namespace {

using sig_test::pixel_at;

constexpr std::uint8_t moonsteel = 27;
constexpr sig_test::Room moon_room{1.02f, 1.3f, 0.12f, 0.1f};

TEST(Moonsteel, CrescentBreathesAndStarsTwinkle) {
    EXPECT_NEAR(sig::moonsteel_crescent_width(0.0f), 0.025f, 1e-7f);
    EXPECT_NEAR(sig::moonsteel_crescent_width(0.5f), 0.055f, 1e-7f);
    EXPECT_EQ(sig::moonsteel_glow_alpha(0.0f), 110);
    EXPECT_EQ(sig::moonsteel_glow_alpha(0.5f), 200);
    // At t = 0 star 0 has radius 0.03 and alpha 166.
    const sig::Twinkle first = sig::moonsteel_star(0, 0.0f);
    EXPECT_NEAR(first.radius, 0.03f, 1e-7f);
    EXPECT_EQ(first.alpha, 166);
    // Twice per loop: the same at t and t + 0.5.
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(sig::moonsteel_star(k, 0.1f).radius, sig::moonsteel_star(k, 0.6f).radius, 1e-6f) << k;
        EXPECT_GE(sig::moonsteel_star(k, 0.3f).alpha, 77) << k;
    }
}

TEST(Moonsteel, SteelFacetsAndAPaleCrescent) {
    // A pure rotation about the origin (a = d, b = −c, no offset) that maps object points onto the
    // canvas.
    const raster::Transform lean{0.9135454f, 0.4067366f, -0.4067366f, 0.9135454f, 0.0f, 0.0f};
    const motion::Canvas start = sig_test::draw(moonsteel, moon_room, 0.0f);
    const auto left = pixel_at(start, lean.map_point({-0.2f, 0.75f}));
    const auto right = pixel_at(start, lean.map_point({0.12f, 0.6f}));
    // The left facet must be opaque, bluer than red by 40, and bluer than the right facet by 30.
    EXPECT_EQ(left[3], 255);
    EXPECT_GT(left[2], left[0] + 40);
    EXPECT_GT(left[2], right[2] + 30);  // the lit facet is the left one
    // The crescent reads as pale because both red and green are high.
    const auto moon = pixel_at(start, lean.map_point({0.04f, 0.66f}));
    EXPECT_GT(moon[0], 200);
    EXPECT_GT(moon[1], 190);
    // The hotspot is the arrowhead's tip.
    EXPECT_GT(pixel_at(start, {0.0f, 0.005f})[3], 100);
}

}  // namespace

/*
 * Tests the tsuba design. It checks that the guard's openings are dark and its rim gold at t 0. It
 * also checks that a blade shine brightens one point only while sliding. Points are object
 * coordinates turned to screen by on_object.
 */
#include <gtest/gtest.h>

#include "motion/sig/designs.h"
#include "object_frames.h"

namespace {

using raster::Point;
using sig_test::on_object;

constexpr sig_test::Room tsuba_room{1.02f, 1.1f, 0.1f, 0.12f};

TEST(Tsuba, GuardOpeningsAreDarkAndTheRimIsGold) {
    const sig_test::Frame f = sig_test::draw(sig::draw_tsuba, tsuba_room, 0.0f);
    for (const float u : {-0.15f, 0.15f}) {
        const auto hole = f.at(on_object({u, 0.67f}));
        EXPECT_EQ(hole[3], 255);
        EXPECT_LT(hole[0] + hole[1] + hole[2], 40);
    }
    // Straight below the guard's centre, on the rim and away from the glint.
    const auto rim = f.at(on_object({0.0f, 0.97f}));
    EXPECT_EQ(rim[3], 255);
    EXPECT_GT(rim[0], rim[2] + 80);  // gold: far more red than blue
}

TEST(Tsuba, BladeShineShowsOnlyWhileItSlides) {
    const Point p = on_object({-0.03f, 0.3f});
    const int before = sig_test::draw(sig::draw_tsuba, tsuba_room, 0.05f).brightness(p);
    const int during = sig_test::draw(sig::draw_tsuba, tsuba_room, 0.35f).brightness(p);
    const int after = sig_test::draw(sig::draw_tsuba, tsuba_room, 0.7f).brightness(p);
    // At t 0.05 and 0.7 the shine is away from the point, so both readings match exactly.
    EXPECT_EQ(before, after);
    EXPECT_GT(during, before + 100);
}

}  // namespace

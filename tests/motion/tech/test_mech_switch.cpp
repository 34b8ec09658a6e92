/*
 * Checks the bounds of the spring and stem paths, and that the drawn key is pressed down at 0.12
 * but at rest at 0.0 and 0.7.
 */
#include <gtest/gtest.h>

#include <array>

#include "motion/tech/designs.h"
#include "motion/tech/mech_switch.h"
#include "tech_lab_frames.h"

namespace {

using sig_test::draw;
using tech_test::room;

TEST(MechSwitch, PathsHaveTheirSizes) {
    // Both paths span the 0.14-wide column centred on x = 0.19; the stem given 0.08 ends at y =
    // 0.5, where the spring starts, 0.08 below 0.42.
    const raster::Rect spring = tech::spring_path(0.19f, 0.5f, 0.86f, 7).bounds();
    EXPECT_NEAR(spring.left, 0.12f, 1e-6f);
    EXPECT_NEAR(spring.right, 0.26f, 1e-6f);
    EXPECT_NEAR(spring.top, 0.5f, 1e-6f);
    EXPECT_NEAR(spring.bottom, 0.86f, 1e-6f);

    const raster::Rect stem = tech::switch_stem_path(0.19f, 0.08f).bounds();
    EXPECT_NEAR(stem.left, 0.12f, 1e-6f);
    EXPECT_NEAR(stem.right, 0.26f, 1e-6f);
    EXPECT_NEAR(stem.top, 0.26f, 1e-6f);
    EXPECT_NEAR(stem.bottom, 0.5f, 1e-6f);
}

TEST(MechSwitch, KeyIsDeepestAtPressAndBackAtRestLater) {
    // Only a pressed stem (0.08 down) reaches below y = 0.42.
    const raster::Point below_rest{0.19f, 0.46f};
    // Red here means strong red with weak green.
    const auto red = [](const std::array<int, 4>& c) { return c[0] > 180 && c[1] < 90; };
    EXPECT_TRUE(red(draw(tech::draw_mech_switch, room, 0.12f).at(below_rest)));
    EXPECT_FALSE(red(draw(tech::draw_mech_switch, room, 0.7f).at(below_rest)));
    EXPECT_FALSE(red(draw(tech::draw_mech_switch, room, 0.0f).at(below_rest)));
}

}  // namespace

/*
 * Checks that one point of the laser prism design holds the same colour at 0.0, 0.2 and 0.8 and
 * flashes opaque white at 0.5.
 */
#include <gtest/gtest.h>

#include <array>

#include "motion/tech/designs.h"
#include "tech_lab_frames.h"

namespace {

using sig_test::draw;
using tech_test::room;

TEST(LaserPrism, SparkleFlashesOnlyMidLoop) {
    // In the sparkle's core, right of the entry beam.
    const raster::Point p{0.065f, 0.11f};
    const auto dark = draw(tech::draw_laser_prism, room, 0.0f).at(p);
    EXPECT_EQ(draw(tech::draw_laser_prism, room, 0.2f).at(p), dark);
    EXPECT_EQ(draw(tech::draw_laser_prism, room, 0.8f).at(p), dark);
    const auto flash = draw(tech::draw_laser_prism, room, 0.5f).at(p);
    EXPECT_EQ(flash, (std::array<int, 4>{255, 255, 255, 255}));
    // Without this, a point that is white all loop would pass the equality checks.
    EXPECT_LT(dark[0] + dark[1] + dark[2], 3 * 240);
}

}  // namespace

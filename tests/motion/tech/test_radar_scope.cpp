#include <gtest/gtest.h>

#include <cmath>

#include "motion/tech/designs.h"
#include "tech_lab_frames.h"

namespace {

using sig_test::draw;
using tech_test::room;

TEST(RadarScope, BeamSweepsClockwiseFromStraightUp) {
    // Above the centre the beam lies over the vertical cross-hair at t = 0;
    // half a loop later only the faint cross-hair is left.
    const raster::Point above{0.2f, 0.45f};
    EXPECT_GT(draw(tech::draw_radar_scope, room, 0.0f).brightness(above),
              draw(tech::draw_radar_scope, room, 0.5f).brightness(above) + 150);

    // The blip at (0.1, 0.3) flares as the beam reaches it and has faded
    // when the beam is about to come round again.
    const float pass = (std::atan2(0.3f - 0.55f, 0.1f - 0.2f) + 3.1415927f / 2.0f) / 6.2831855f;
    const float t_pass = pass - std::floor(pass);
    const raster::Point blip{0.1f, 0.3f};
    const int lit = draw(tech::draw_radar_scope, room, t_pass + 0.002f).brightness(blip);
    const int faded = draw(tech::draw_radar_scope, room, t_pass - 0.05f + 1.0f).brightness(blip);
    EXPECT_GT(lit, faded + 300);
}

}  // namespace

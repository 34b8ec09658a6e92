#include <gtest/gtest.h>

#include "motion/tech/designs.h"
#include "tech_lab_frames.h"

namespace {

using sig_test::draw;
using sig_test::Frame;
using tech_test::room;

TEST(CathodeRay, IsAGreenScreenWithABandRunningDown) {
    const Frame f = draw(tech::draw_cathode_ray, room, 0.1f);
    const auto body = f.at({0.15f, 0.7f});
    EXPECT_GT(body[1], body[0]);
    EXPECT_GT(body[1], body[2]);
    // The band's centre at t = 0.5 is y = 0.5; at t = 0.1 it is near the tip.
    const int lit = draw(tech::draw_cathode_ray, room, 0.5f).brightness({0.15f, 0.5f});
    EXPECT_GT(lit, f.brightness({0.15f, 0.5f}) + 60);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>

#include "motion/sig/designs.h"
#include "object_frames.h"

namespace {

using raster::Point;
using sig_test::on_object;

constexpr sig_test::Room katana_room{1.12f, 1.18f, 0.14f, 0.14f};

TEST(SakuraKatana, ShineSweepsTheBladeTwicePerLoop) {
    // On the blade, 0.35 down: the band's centre passes at t = 0.15 and again
    // at t = 0.65; from t = 0.3 to 0.5 it rests beyond the point.
    // Towards the blade's back, clear of the temper line.
    const Point p = on_object({0.04f, 0.35f});
    const int lit = sig_test::draw(sig::draw_katana, katana_room, 0.15f).brightness(p);
    const int lit_again = sig_test::draw(sig::draw_katana, katana_room, 0.65f).brightness(p);
    const int resting = sig_test::draw(sig::draw_katana, katana_room, 0.4f).brightness(p);
    EXPECT_NEAR(lit, lit_again, 6);
    EXPECT_GT(lit, resting + 30);
}

TEST(SakuraKatana, PetalsFallUprightAndFadeAtTheEndsOfTheirFall) {
    // At t = 0 petal 0 (u = 0) is invisible at the top; petal 1 (u = 0.25) is
    // opaque at (0.31 + 0.08 sin(0.75π + 1), 0.1875), turned 270°, in screen
    // axes whatever the lean.
    const sig_test::Frame f = sig_test::draw(sig::draw_katana, katana_room, 0.0f);
    const Point petal1{0.31f + 0.08f * std::sin(0.75f * 3.1415927f + 1.0f), 0.1875f};
    const auto pink = f.at(petal1);
    EXPECT_EQ(pink[3], 255);
    EXPECT_GT(pink[0], pink[1] + 40);
    EXPECT_EQ(f.at({0.15f + 0.08f * std::sin(0.0f), -0.05f})[3], 0);
    // A petal turned 270° lies across: 0.04 to either side of its centre
    // along x it is still pink, 0.04 above it no longer.
    EXPECT_GT(f.at({petal1.x + 0.03f, petal1.y})[3], 200);
    EXPECT_LT(f.at({petal1.x, petal1.y - 0.035f})[3], 60);
}

}  // namespace

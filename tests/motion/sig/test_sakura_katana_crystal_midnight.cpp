#include <gtest/gtest.h>

#include <cmath>

#include "motion/sig/arrow.h"
#include "motion/sig/design_helpers.h"
#include "motion/sig/designs.h"
#include "object_frames.h"

namespace {

using raster::Point;

constexpr sig_test::Room katana_room{1.12f, 1.18f, 0.14f, 0.14f};
constexpr sig_test::Room crystal_room{0.98f, 1.04f, 0.14f, 0.14f};
constexpr sig_test::Room midnight_room{0.9f, 1.32f, 0.12f, 0.12f};

Point on_object(Point p) { return sig_test::turned(sig::object_lean, p); }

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

TEST(Crystal, GlowBreathesAndTheSparkleFlashes) {
    // Outside the crystal, within the glow's reach: fainter at t = 0 than at t = 0.5.
    const Point halo = on_object({0.145f, 0.5f});
    const int a0 = sig_test::draw(sig::draw_crystal, crystal_room, 0.0f).at(halo)[3];
    const int a5 = sig_test::draw(sig::draw_crystal, crystal_room, 0.5f).at(halo)[3];
    EXPECT_GT(a5, a0 + 10) << a0;

    // The sparkle's centre is white at t = 0.68 and shows nothing of its own
    // at t = 0.9; the shine is below the crystal at both.
    const Point star = on_object({-0.05f, 0.22f});
    const auto flash = sig_test::draw(sig::draw_crystal, crystal_room, 0.68f).at(star);
    const auto after = sig_test::draw(sig::draw_crystal, crystal_room, 0.95f).at(star);
    EXPECT_GT(flash[0] + flash[1] + flash[2], 740);
    EXPECT_LT(after[0] + after[1] + after[2], flash[0] + flash[1] + flash[2] - 60);
}

TEST(MidnightRun, DarkBodyWithAStreakRunningOnceRoundTheEdge) {
    const sig_test::Frame f = sig_test::draw(sig::draw_midnight, midnight_room, 0.5f);
    const auto body = f.at({0.15f, 0.5f});
    EXPECT_EQ(body[3], 255);
    EXPECT_LT(body[0] + body[1] + body[2], 150);

    // The streak starts at the tip at t = 0; a quarter loop on it lies
    // elsewhere, so the two frames differ along the edge.
    const sig_test::Frame start = sig_test::draw(sig::draw_midnight, midnight_room, 0.0f);
    const sig_test::Frame later = sig_test::draw(sig::draw_midnight, midnight_room, 0.25f);
    EXPECT_GT(sig_test::max_difference(start, later), 100);
}

TEST(MidnightRun, PaintsTheOverrideSquareWithTheSameLayers) {
    sig::override_arrow_with_square();
    const sig_test::Frame f = sig_test::draw(sig::draw_midnight, midnight_room, 0.3f);
    sig::clear_arrow_override();
    for (std::size_t i = 3; i < f.bytes().size(); i += 4) ASSERT_EQ(f.bytes()[i], 255) << "pixel " << i / 4;
    // Still the dark body, now under every corner of the canvas.
    EXPECT_LT(f.brightness({0.7f, 1.1f}), 150);
}

}  // namespace

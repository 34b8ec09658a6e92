#include <gtest/gtest.h>

#include "motion/sig/designs.h"
#include "object_frames.h"

namespace {

using raster::Point;
using sig_test::on_object;

constexpr sig_test::Room crystal_room{0.98f, 1.04f, 0.14f, 0.14f};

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

}  // namespace

/*
 * Checks that fibre 3's pulse head lights its half-way point at a solved time and is gone 0.2 of a
 * loop later.
 */
#include <gtest/gtest.h>

#include "motion/kit/pack_helpers.h"
#include "motion/tech/designs.h"
#include "tech_lab_frames.h"

namespace {

using sig_test::draw;
using sig_test::Frame;
using tech_test::room;

TEST(FiberOptic, PulseHeadIsBrightWhereItStands) {
    // Fibre 3 ends at (0.36, 0.96); half way its pulse head sits at (0.19, 0.505).
    const float h = packs::hash_unit(3u * 0x9E3779B9u);
    // Solves 1.5·t + h = 0.5, or 1.5 when h > 0.5 so t stays positive; e.g. h = 0.7 gives t ≈
    // 0.533.
    const float t = (0.5f - h + (h > 0.5f ? 1.0f : 0.0f)) / 1.5f;
    const Frame f = draw(tech::draw_fiber_optic, room, t);
    const Frame later = draw(tech::draw_fiber_optic, room, t + 0.2f > 1.0f ? t - 0.2f : t + 0.2f);
    EXPECT_GT(f.brightness({0.19f, 0.505f}), 3 * 200);
    EXPECT_LT(later.brightness({0.19f, 0.505f}), 3 * 150);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>

#include "motion/tech/designs.h"
#include "tech_lab_frames.h"

namespace {

using sig_test::draw;
using tech_test::room;

TEST(Motherboard, PulseRunsAlongTraceZero) {
    // Trace 0 is 0.31 + 0.08√2 + 0.25 long; its dash begins frac(2t) × (length
    // + 0.3) − 0.15 along it. Choose t so that the dash covers 0.1 … 0.17,
    // around (0.03, 0.275).
    const float run = 0.31f + 0.08f * std::sqrt(2.0f) + 0.25f + 0.3f;
    const float t = 0.25f / run / 2.0f;
    const auto pulse = draw(tech::draw_motherboard, room, t).at({0.03f, 0.275f});
    const auto quiet = draw(tech::draw_motherboard, room, 0.5f).at({0.03f, 0.275f});
    EXPECT_GT(pulse[2], 150);
    EXPECT_LT(quiet[2], 120);
    EXPECT_GT(quiet[0], 150);  // the gold trace itself
    // The chip is dark; the pins show beside it.
    EXPECT_LT(draw(tech::draw_motherboard, room, 0.5f).brightness({0.15f, 0.4f}), 3 * 70);
}

}  // namespace

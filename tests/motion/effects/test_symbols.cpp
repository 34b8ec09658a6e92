/*
 * Checks the pulse dot, spinner, prism ring, love pulse and twinkle symbols in two ways. Their
 * per-piece helpers return rings, arc pieces, sparkles or beat values for an index and a loop
 * phase t, and are checked directly. Their draw functions paint a canvas that is then sampled at
 * design points. frame gives a square canvas with design (0, 0) at its centre, and at turns a
 * design point back into the pixel under it, so each drawing is read with the same canvas it was
 * drawn on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "motion/canvas.h"
#include "motion/color.h"
#include "motion/effects/building_blocks.h"
#include "motion/effects/symbols.h"

namespace {

using motion::rgba;

// The symbols' square frame, one unit wide, centred on the hotspot.
motion::Canvas frame(float s) {
    // The canvas is ceil(s) pixels on each side, with origin (0.5, 0.5) and scale s, so design x =
    // −0.5 lands on pixel 0; for example, s = 48 gives a 48 × 48 canvas.
    auto c = motion::Canvas::create(std::uint32_t(std::ceil(s)), std::uint32_t(std::ceil(s)),
                                    raster::Point{0.5f, 0.5f}, s);
    // A failed create is reported as a test failure but does not stop the test.
    EXPECT_TRUE(c.ok());
    return std::move(c).value();
}

raster::PremultipliedColor at(const motion::Canvas& c, float x, float y) {
    // The point is shifted by the origin, scaled, then truncated; on a 48-pixel frame, design (0,
    // 0) reads pixel (24, 24), so callers keep points within ±0.5.
    return c.pixmap.pixel(std::uint32_t((x + c.origin.x) * c.scale), std::uint32_t((y + c.origin.y) * c.scale));
}

// Ring 0 starts at radius 0.14 and ring 1 at 0.30, half of the 0.32 a ring grows per loop.
TEST(PulseDot, TwoRingsGrowAndFadeHalfALoopApart) {
    const motion::Ring inner = motion::pulse_dot_ring(0, 0.0f);
    EXPECT_FLOAT_EQ(inner.radius, 0.14f);
    EXPECT_EQ(inner.alpha, 217);
    EXPECT_FLOAT_EQ(inner.width, 0.05f);
    const motion::Ring outer = motion::pulse_dot_ring(1, 0.0f);
    EXPECT_FLOAT_EQ(outer.radius, 0.30f);
    EXPECT_EQ(outer.alpha, 108);
    EXPECT_FLOAT_EQ(outer.width, 0.035f);
    // The last float below 1 ends the loop, where ring 0 reaches 0.14 + 0.32 = 0.46.
    EXPECT_NEAR(motion::pulse_dot_ring(0, std::nextafter(1.0f, 0.0f)).radius, 0.46f, 1e-6);

    // The dot itself is violet in the middle.
    motion::Canvas c = frame(48.0f);
    motion::draw_pulse_dot(c, 0.0f);
    EXPECT_EQ(at(c, 0.0f, 0.0f), (raster::PremultipliedColor{0x8C, 0x64, 0xFF, 255}));
}

// The spinner has 40 pieces, index 0 being the tail and 39 the head; alpha must never fall from
// one piece to the next.
TEST(Spinner, TheArcFadesInFromTailToHead) {
    EXPECT_EQ(motion::alpha(motion::spinner_piece(0, 0.3f).colour), 0);
    EXPECT_EQ(motion::alpha(motion::spinner_piece(39, 0.3f).colour), 247);
    for (int i = 1; i < 40; ++i) {
        EXPECT_GE(motion::alpha(motion::spinner_piece(i, 0.0f).colour),
                  motion::alpha(motion::spinner_piece(i - 1, 0.0f).colour));
    }
    // Neighbouring pieces overlap by 0.02 radians, so the arc has no gaps.
    const motion::ArcPiece a = motion::spinner_piece(7, 0.1f), b = motion::spinner_piece(8, 0.1f);
    EXPECT_NEAR(a.end - b.start, 0.02f, 1e-5);

    // The head: an opaque white ball at the arc's leading end, a quarter
    // turn on clockwise after a quarter loop.
    for (float t : {0.0f, 0.25f}) {
        motion::Canvas c = frame(64.0f);
        motion::draw_spinner(c, t);
        // The head angle advances a full turn, 6.2831855 radians, per loop from a fixed start, and
        // sits at radius 0.32.
        const float head = 6.2831855f * t + 5.0265484f;
        EXPECT_EQ(at(c, 0.32f * std::cos(head), 0.32f * std::sin(head)),
                  (raster::PremultipliedColor{255, 255, 255, 255}));
    }
}

// Piece 12 at t = 0.25 shows piece 0's colour from t = 0, so the hues move while each piece's
// start angle stays put.
TEST(PrismRing, HuesFlowRoundTheFixedPieces) {
    EXPECT_EQ(motion::prism_piece(0, 0.0f).colour, rgba(255, 38, 38));
    EXPECT_EQ(motion::prism_piece(0, 0.25f).colour, motion::hsv(0.75f, 0.85f, 1.0f));
    EXPECT_EQ(motion::prism_piece(12, 0.25f).colour, motion::prism_piece(0, 0.0f).colour);
    EXPECT_EQ(motion::prism_piece(5, 0.0f).start, motion::prism_piece(5, 0.7f).start);
}

TEST(LovePulse, BeatsTwicePerLoopTheSecondWeaker) {
    // Size is 1 + 0.16 × beat: the peak at 0.12 has beat 1 (1.16) and the one at 0.32 has beat 0.7
    // (1.112).
    const auto size = [](float t) { return 1.0f + 0.16f * motion::love_beat(t); };
    EXPECT_NEAR(size(0.12f), 1.16f, 1e-4);
    EXPECT_NEAR(size(0.32f), 1.112f, 1e-4);
    EXPECT_GT(size(0.12f), size(0.11f));
    EXPECT_GT(size(0.12f), size(0.13f));
    EXPECT_GT(size(0.32f), size(0.31f));
    EXPECT_GT(size(0.32f), size(0.33f));
    // The beat is not exactly zero at the loop's start (e^−4), but it has died away below 1e−6 by
    // t = 0.6.
    EXPECT_NEAR(motion::love_beat(0.0f), std::exp(-4.0f), 1e-6);
    EXPECT_LT(motion::love_beat(0.6f), 1e-6f);

    // The heart at rest is pink in the middle with the highlight top left.
    motion::Canvas c = frame(64.0f);
    motion::draw_love_pulse(c, 0.7f);
    const raster::PremultipliedColor middle = at(c, 0.0f, 0.05f);
    EXPECT_EQ(middle.a, 255);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.g, 120);
    EXPECT_GT(at(c, -0.13f, -0.1f).g, 180);
}

TEST(Twinkle, SparklesFlareOneAfterAnother) {
    // At t = 0, sparkle 0 is dark and sparkles 1 and 2 sit at flare 0.75, whose alpha is
    // round(0.75 × 255) = 191; sparkle 0 peaks at t = 0.5.
    const motion::Sparkle first = motion::twinkle_sparkle(0, 0.0f);
    EXPECT_EQ(first.flare, 0.0f);
    EXPECT_EQ(first.alpha, 0);
    for (int k : {1, 2}) {
        const motion::Sparkle s = motion::twinkle_sparkle(k, 0.0f);
        EXPECT_NEAR(s.flare, 0.75f, 1e-6);
        EXPECT_EQ(s.alpha, 191);
    }
    EXPECT_NEAR(motion::twinkle_sparkle(0, 0.5f).flare, 1.0f, 1e-6);
    EXPECT_EQ(motion::twinkle_sparkle(0, 0.5f).alpha, 255);

    // The star turns a fifth of a turn per loop: its last frames run into its
    // first.
    motion::Canvas start = frame(48.0f), end = frame(48.0f);
    motion::draw_twinkle(start, 0.0f);
    motion::draw_twinkle(end, 1.0f);
    // most is the largest per-byte difference between the t = 0 and t = 1 drawings, and a seamless
    // loop keeps it at 2 or less.
    int most = 0;
    for (std::size_t i = 0; i < start.pixmap.data().size(); ++i) {
        most = std::max(most, std::abs(start.pixmap.data()[i] - end.pixmap.data()[i]));
    }
    EXPECT_LE(most, 2);
    EXPECT_EQ(at(start, 0.0f, 0.0f).a, 255);
}

}  // namespace

/*
 * Tests the strawberry design (number 12): seed rows across the berry, a white twinkle only early
 * in the loop, and identical bytes with the arrow override on. Points are given in berry
 * coordinates and turned by swayed with the berry's angle at that t, so samples follow the sway.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "design_canvas.h"

namespace {

using sig_test::draw;
using sig_test::pixel_at;
using sig_test::swayed;

constexpr std::uint8_t strawberry = 12;
constexpr sig_test::Room berry_room{1.02f, 1.08f, 0.12f, 0.12f};

// The berry swings 2° either way about −42° once per loop; at t 0.5 the sine is 0, so the angle is
// exactly −42.
float berry_angle(float t) { return 2.0f * std::sin(2.0f * 3.1415927f * t) - 42.0f; }

TEST(Strawberry, SeedsSitInRowsAsWideAsTheBerry) {
    const motion::Canvas frame = draw(strawberry, berry_room, 0.5f);
    // A seed pixel is pale yellow: red and green high, blue under 160.
    auto seed = [](const std::array<int, 4>& p) { return p[0] > 230 && p[1] > 190 && p[2] < 160; };
    const float theta = berry_angle(0.5f);
    // Row 6 (y 0.69): five seeds 0.105 apart; row 2 (y 0.31): three, 0.1138 apart.
    for (const float x : {-0.21f, -0.105f, 0.0f, 0.105f, 0.21f}) {
        EXPECT_TRUE(seed(pixel_at(frame, swayed(theta, {x, 0.69f})))) << "row 6 x " << x;
        // Half a spacing (0.0525) right of each seed falls between seeds.
        EXPECT_FALSE(seed(pixel_at(frame, swayed(theta, {x + 0.0525f, 0.69f})))) << "row 6 gap " << x;
    }
    // (Its left seed lies under the white highlight, so only two are read.)
    for (const float x : {0.0f, 0.1138f}) {
        EXPECT_TRUE(seed(pixel_at(frame, swayed(theta, {x, 0.31f})))) << "row 2 x " << x;
    }
    // Row 5's shifted last candidate (x = h + 0.02) is left out.
    EXPECT_TRUE(seed(pixel_at(frame, swayed(theta, {0.1242f, 0.595f}))));
    // This point is 0.1043 past the last seed, where the next one in the row would sit.
    EXPECT_FALSE(seed(pixel_at(frame, swayed(theta, {0.2285f, 0.595f}))));
}

TEST(Strawberry, TwinklesOnceEarlyInTheLoop) {
    struct Case {
        float t;
        bool twinkle;
    };
    for (const Case& c : {Case{0.0f, false}, Case{0.1f, true}, Case{0.3f, false}, Case{0.6f, false}}) {
        const motion::Canvas frame = draw(strawberry, berry_room, c.t);
        const auto p = pixel_at(frame, swayed(berry_angle(c.t), {-0.1f, 0.3f}));
        EXPECT_EQ(p[0] >= 250 && p[1] >= 250 && p[2] >= 250, c.twinkle) << "t " << c.t;
    }
}

TEST(Strawberry, ArrowOverrideChangesNothing) {
    // The whole pixel buffers are compared, so any single differing byte fails.
    EXPECT_EQ(draw(strawberry, berry_room, 0.2f).pixmap.data(),
              sig_test::draw_with_arrow_override(strawberry, berry_room, 0.2f).pixmap.data());
}

}  // namespace

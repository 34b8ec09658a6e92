/*
 * Tests colour packing into a 32-bit word with red in the lowest byte, sampling a gradient between
 * colour stops, and hue_rotate on runs of RGBA bytes. The gradient cases cover clamping past
 * either end, NaN, a single stop, two stops at one position and an empty list. The hue cases pin
 * exact results, then check over 2000 seeded random colours that a turn keeps the largest and
 * smallest channels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/hue.h"

using namespace motion;

TEST(Color, PacksRedInTheLowestByte) {
    // Alpha defaults to 255, so black packs to 0xFF000000. Reading the word from its high byte
    // gives a, b, g, r.
    EXPECT_EQ(rgba(0, 0, 0), 0xFF000000u);
    EXPECT_EQ(rgba(0x11, 0x22, 0x33, 0x44), 0x44332211u);
    EXPECT_EQ(with_alpha(0x44332211u, 0x69), 0x69332211u);
    EXPECT_EQ(packed(config::Rgba{1, 2, 3, 4}), rgba(1, 2, 3, 4));
    EXPECT_EQ(to_rgba(rgba(1, 2, 3, 4)), (config::Rgba{1, 2, 3, 4}));
    const raster::Color c = raster_color(rgba(255, 51, 0, 102));
    // raster_color divides each byte by 255: 51 / 255 = 0.2 and 102 / 255 = 0.4.
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.g, 0.2f);
    EXPECT_EQ(c.b, 0.0f);
    EXPECT_EQ(c.a, 0.4f);
}

TEST(SampleGradient, FindsTheStopsAroundT) {
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const ColorStop two[] = {{0.0f, rgba(0, 0, 0, 0)}, {1.0f, rgba(200, 100, 50, 255)}};
    const ColorStop one[] = {{0.4f, rgba(9, 8, 7, 6)}};
    const ColorStop same[] = {{0.0f, rgba(0, 0, 0)}, {0.3f, rgba(255, 0, 0)}, {0.3f, rgba(0, 0, 255)},
                              {1.0f, rgba(0, 255, 0)}};
    const ColorStop late[] = {{0.5f, rgba(10, 10, 10)}, {0.8f, rgba(250, 250, 250)}};
    const struct {
        std::span<const ColorStop> stops;
        float t;
        std::uint32_t want;
    } cases[] = {
        {two, 1.5f, rgba(200, 100, 50, 255)},
        {two, 0.5f, rgba(100, 50, 25, 128)},  // 127.5 rounds away from zero
        {two, 0.25f, rgba(50, 25, 13, 64)},
        {two, -1.0f, rgba(0, 0, 0, 0)},
        {two, kNaN, rgba(0, 0, 0, 0)},
        {one, 0.0f, rgba(9, 8, 7, 6)},
        {one, 0.9f, rgba(9, 8, 7, 6)},
        // The first stop at or past 0.3 is the second: w = 0, its own colour.
        {same, 0.3f, rgba(255, 0, 0)},
        {same, 0.825f, rgba(0, 191, 64)},
        {late, 0.2f, rgba(10, 10, 10)},  // below the first stop
        {late, 0.9f, rgba(250, 250, 250)},
        {{}, 0.5f, 0},
    };
    // Each channel is a + w × (b − a), rounded. Between blue at 0.3 and green at 1.0, t = 0.825
    // gives w = 0.75, so green is 191.25 → 191 and blue is 63.75 → 64. The two-stop case at 0.25
    // gives 12.5 → 13 and 63.75 → 64. An empty list returns 0.
    for (const auto& c : cases) EXPECT_EQ(sample_gradient(c.stops, c.t), c.want) << c.t;
}

TEST(HueRotate, TurnsHueKeepingValueAndSaturation) {
    const struct {
        std::vector<std::uint8_t> before;
        float turn;
        std::vector<std::uint8_t> after;
    } cases[] = {
        {{255, 0, 0, 255}, 1.0f / 3.0f, {0, 255, 0, 255}},
        {{255, 0, 0, 255}, -0.25f, {127, 0, 255, 255}},  // 127.5 truncated
        {{0, 255, 0, 77}, 1.0f / 3.0f, {0, 0, 255, 77}},  // alpha kept
        {{128, 128, 128, 255}, 0.3f, {128, 128, 128, 255}},  // grey
        {{130, 128, 128, 255}, 0.3f, {130, 128, 128, 255}},  // chroma under 0.04
        {{255, 0, 0, 0}, 0.3f, {255, 0, 0, 0}},  // transparent
        {{255, 0, 0, 255}, 1.0f, {255, 0, 0, 255}},
        {{255, 0, 0, 255, 9, 9}, 0.5f, {0, 255, 255, 255, 9, 9}},  // a partial pixel is ignored
        {{255, 0, 0, 255}, std::numeric_limits<float>::infinity(), {255, 0, 0, 255}},
        {{255, 0, 0, 255}, std::numeric_limits<float>::quiet_NaN(), {255, 0, 0, 255}},
    };
    // The turn is a fraction of a full circle. A third takes red to green, while a whole turn,
    // infinity or NaN leaves the pixel as it was.
    for (const auto& c : cases) {
        std::vector<std::uint8_t> px = c.before;
        hue_rotate(px, c.turn);
        EXPECT_EQ(px, c.after) << c.turn;
    }

    // The fixed seed keeps the 2000 random cases the same on every run.
    std::mt19937 rng(3);
    for (int i = 0; i < 2000; ++i) {
        std::vector<std::uint8_t> px = {std::uint8_t(rng()), std::uint8_t(rng()), std::uint8_t(rng()), 255};
        const std::vector<std::uint8_t> before = px;
        // Turns run from −1000/700 to 1000/700, about ±1.43, so turns of more than a whole circle
        // either way are covered.
        const float turn = float(int(rng() % 2001) - 1000) / 700.0f;
        hue_rotate(px, turn);
        const auto hi = [](const std::vector<std::uint8_t>& p) { return std::max({p[0], p[1], p[2]}); };
        const auto lo = [](const std::vector<std::uint8_t>& p) { return std::min({p[0], p[1], p[2]}); };
        // Value and the smallest channel come back to within truncation.
        ASSERT_NEAR(hi(px), hi(before), 1) << turn;
        ASSERT_NEAR(lo(px), lo(before), 1) << turn;
    }
}

TEST(HueRotate, AWholeTurnFromRoundingStaysRed) {
    // Yellow (hue 1/6) turned back by a hair more than 1/6: the remainder
    // rounds up to a whole turn, which must read as hue 0 (red), not as a
    // seventh sector.
    std::vector<std::uint8_t> px = {255, 255, 0, 255};
    // nextafter gives the float just beyond −1/6 on the way toward −1.
    hue_rotate(px, std::nextafter(-(1.0f / 6.0f), -1.0f));
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[2], 0);
}

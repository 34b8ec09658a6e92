#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fixtures.h"
#include "motion/color.h"
#include "motion/glow.h"

using namespace motion;
using namespace motion_test;

TEST(Glow, LayerAlphaSaturates) {
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const struct {
        std::uint32_t colour;
        float intensity;
        std::uint8_t alpha;
    } cases[] = {
        {rgba(10, 20, 30, 200), 10.0f, 200},  // far past 1 / 0.12: the colour's own alpha
        {rgba(10, 20, 30, 255), 1.0f, 31},    // round(0.12 × 255) = round(30.6)
        {rgba(10, 20, 30, 200), 1.0f, 24},
        {rgba(10, 20, 30, 255), 0.0f, 0},
        {rgba(10, 20, 30, 255), -5.0f, 0},
        {rgba(10, 20, 30, 255), kNaN, 0},
    };
    for (const auto& t : cases) {
        const std::uint32_t layer = glow_color(t.colour, t.intensity);
        EXPECT_EQ(alpha(layer), t.alpha) << t.intensity;
        EXPECT_EQ(layer & 0xFFFFFFu, t.colour & 0xFFFFFFu);
    }
}

TEST(Glow, BuildsTowardTheCentreLine) {
    // Width 0.2 at scale 10: layers from 4 pixels wide down to under a tenth.
    Canvas soft = canvas(40, 20, {0, 0}, 10.0f);
    Canvas saturated = canvas(40, 20, {0, 0}, 10.0f);
    const raster::Path bar = line(0.5f, 1.05f, 3.5f, 1.05f);
    glow(soft, bar, rgba(255, 0, 0), 0.2f, 1.0f);
    glow(saturated, bar, rgba(255, 0, 0), 0.2f, 10.0f);
    // Saturated, the widest layer alone is opaque red.
    EXPECT_EQ(px(saturated, 20, 10), rgba8(255, 0, 0, 255));
    EXPECT_EQ(px(saturated, 20, 9), rgba8(255, 0, 0, 255));
    // At intensity 1 twelve faint layers pile up toward the centre.
    std::uint8_t previous = 0;
    for (std::uint32_t y = 8; y <= 10; ++y) {
        const std::uint8_t a = alpha_at(soft, 20, y);
        EXPECT_GT(a, previous) << y;
        previous = a;
    }
    EXPECT_GT(previous, 150);
    EXPECT_LT(previous, 255);
    EXPECT_EQ(alpha_at(soft, 20, 5), 0);
    EXPECT_EQ(alpha_at(soft, 20, 15), 0);
}

TEST(DropShadow, FillsAndGlowsTheMovedPath) {
    // Softness 1: black at round(0.22 × 255) = 56 inside, moved by (0.5, 1).
    Canvas c = canvas(40, 40, {0, 0}, 10.0f);
    drop_shadow(c, rect(0.5f, 0.5f, 1.5f, 1.5f), 0.5f, 1.0f, 1.0f);
    EXPECT_EQ(px(c, 18, 25), rgba8(0, 0, 0, 56));
    EXPECT_EQ(alpha_at(c, 8, 8), 0);  // where the unmoved path lies alone
    EXPECT_GT(alpha_at(c, 10, 25), 56);  // the glow darkens the moved edge
    EXPECT_EQ(alpha_at(c, 5, 25), 0);

    // Softness 0 casts nothing; an offset that cannot be applied neither.
    Canvas none = canvas(40, 40, {0, 0}, 10.0f);
    drop_shadow(none, rect(0.5f, 0.5f, 1.5f, 1.5f), 0.5f, 1.0f, 0.0f);
    drop_shadow(none, rect(0.5f, 0.5f, 1.5f, 1.5f), std::numeric_limits<float>::infinity(), 0.0f, 1.0f);
    EXPECT_TRUE(blank(none));
}

/*
 * Checks three pieces. PixelGrid is a width × height block of Rgba pixels that starts fully
 * transparent. scale_nearest enlarges each grid pixel to a k × k block and places the hotspot on
 * the block's centre or corner, held inside the frame. shift_hue turns the hue of coloured,
 * visible pixels by a fraction of a turn. frame_pixel reads one pixel back from a Frame's byte
 * buffer for comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "anim/pixel_grid.h"

namespace {

using config::Rgba;

// Reads the four bytes at (x, y), row-major at four bytes per pixel, as r, g, b, a.
Rgba frame_pixel(const render::Frame& f, std::uint32_t x, std::uint32_t y) {
    const std::uint8_t* p = &f.rgba[(std::size_t(y) * f.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(PixelGrid, StartsFullyTransparent) {
    anim::PixelGrid g(3, 2);
    ASSERT_EQ(g.pixels.size(), 6u);
    for (const Rgba& p : g.pixels) EXPECT_EQ(p, (Rgba{0, 0, 0, 0}));
    // A zero width gives an empty pixel list, whatever the height.
    EXPECT_TRUE(anim::PixelGrid(0, 5).pixels.empty());
}

TEST(ScaleNearest, CopiesEachPixelIntoAKByKBlock) {
    anim::PixelGrid g(2, 2);
    g.at(0, 0) = {255, 0, 0, 255};
    g.at(1, 0) = {0, 255, 0, 128};
    g.at(0, 1) = {0, 0, 255, 255};
    g.at(1, 1) = {9, 9, 9, 0};
    // With k = 3, the 2 × 2 grid becomes 6 × 6. The hotspot arguments play no part in this check.
    const render::Frame f = anim::scale_nearest(g, 3, 0, 0, false);
    ASSERT_EQ(f.width, 6u);
    ASSERT_EQ(f.height, 6u);
    ASSERT_EQ(f.rgba.size(), 6u * 6u * 4u);
    for (std::uint32_t y = 0; y < 6; ++y)
        for (std::uint32_t x = 0; x < 6; ++x) EXPECT_EQ(frame_pixel(f, x, y), g.at(x / 3, y / 3)) << x << "," << y;
}

TEST(ScaleNearest, HotspotOnCentreOrCornerAndKeptInside) {
    anim::PixelGrid g(14, 20);
    // In centre mode the hotspot is k · h + k div 2, so k 3 with h 5 gives 16 and h 7 gives 22.
    // With corner set it is just k · h, so 4 · 2 = 8. A hotspot of 500 at k 2 is held to the last
    // of 28 × 40 output pixels, giving 27 and 39. Negative hotspots go to 0.
    struct Case {
        std::int32_t k, hx, hy;
        bool corner;
        std::uint32_t want_x, want_y;
    } cases[] = {
        {1, 5, 7, false, 5, 7},      // k div 2 = 0
        {3, 5, 7, false, 16, 22},    // 3·hx + 1
        {4, 2, 2, true, 8, 8},       // corner: no offset
        {4, 2, 2, false, 10, 10},
        {2, 500, 500, false, 27, 39},  // clamped to the last pixel
        {2, -4, -1, false, 0, 0},
        {0, 3, 3, false, 3, 3},      // a factor below 1 counts as 1
    };
    for (const Case& c : cases) {
        const render::Frame f = anim::scale_nearest(g, c.k, c.hx, c.hy, c.corner);
        EXPECT_EQ(f.hot_x, c.want_x) << "k " << c.k << " hot " << c.hx;
        EXPECT_EQ(f.hot_y, c.want_y) << "k " << c.k << " hot " << c.hy;
    }
}

struct HueCase {
    Rgba in;
    float turns;
    Rgba want;
};

// Each case uses its own 1 × 1 grid. A half turn takes red to cyan and back again. Greys, white,
// black and a near-grey stay put, a fully transparent pixel is left alone, and a whole turn
// returns red.
TEST(ShiftHue, RotatesColoursAndLeavesGreysAlphaAndHiddenPixelsAlone) {
    const HueCase cases[] = {
        {{255, 0, 0, 255}, 0.5f, {0, 255, 255, 255}},
        {{255, 0, 0, 77}, 0.5f, {0, 255, 255, 77}},  // alpha untouched
        {{0, 255, 255, 255}, -0.5f, {255, 0, 0, 255}},
        {{128, 128, 128, 255}, 0.5f, {128, 128, 128, 255}},
        {{255, 255, 255, 255}, 0.25f, {255, 255, 255, 255}},
        {{0, 0, 0, 255}, 0.25f, {0, 0, 0, 255}},
        {{200, 196, 192, 255}, 0.5f, {200, 196, 192, 255}},  // saturation 0.04: a near-grey
        {{255, 0, 0, 0}, 0.5f, {255, 0, 0, 0}},               // invisible: never touched
        {{255, 0, 0, 255}, 1.0f, {255, 0, 0, 255}},
    };
    for (const HueCase& c : cases) {
        anim::PixelGrid g(1, 1);
        g.pixels[0] = c.in;
        anim::shift_hue(g, c.turns);
        EXPECT_EQ(g.pixels[0], c.want) << int(c.in.r) << "," << int(c.in.g) << "," << int(c.in.b) << " by " << c.turns;
    }
}

TEST(ShiftHue, TruncatesChannelsAndKeepsValueAndSaturation) {
    // A half turn of a mid orange: value and saturation survive, so the
    // largest channel stays and the smallest stays within truncation.
    anim::PixelGrid g(1, 1);
    g.pixels[0] = {230, 120, 40, 255};
    anim::shift_hue(g, 0.5f);
    const Rgba p = g.pixels[0];
    EXPECT_EQ(std::max({p.r, p.g, p.b}), 230);
    EXPECT_NEAR(std::min({p.r, p.g, p.b}), 40, 1);
    EXPECT_GT(p.b, p.r);  // orange turns towards blue
}

// Infinite and NaN turns must leave alpha and the grey pixel as they were. The coloured pixel's
// new hue is not checked.
TEST(ShiftHue, NonFiniteRotationIsHarmless) {
    for (float turns : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN()}) {
        anim::PixelGrid g(2, 1);
        g.pixels[0] = {255, 40, 0, 255};
        g.pixels[1] = {100, 100, 100, 255};
        anim::shift_hue(g, turns);
        EXPECT_EQ(g.pixels[0].a, 255);
        EXPECT_EQ(g.pixels[1], (Rgba{100, 100, 100, 255}));
    }
}

}  // namespace

/*
 * These tests pin the small shared helpers that the motion effects are built from. Each test calls
 * one helper with fixed inputs and compares the result with values worked out by hand: colours,
 * noise values, blended pixel bytes, shape curves, path points and design coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>

#include "motion/color.h"
#include "motion/effects/building_blocks.h"

namespace {

using motion::rgba;

// The expected colours are exact integers, so each channel is truncated, not rounded: s = 0.75 at
// v = 1 gives 255 × 0.25 = 63.75, which becomes 63. Hue wraps around a turn, so −0.25 must equal
// 0.75 and 3.0 must equal red.
TEST(Hsv, ValuesInSinglePrecisionAreTruncated) {
    struct Case {
        float h, s, v;
        std::uint32_t want;
    };
    const Case cases[] = {
        {0.0f, 0.75f, 1.0f, rgba(255, 63, 63)},
        // 1 − 0.8 is 0.19999999 in single precision: 255 times it truncates to 50.
        {0.5f, 0.8f, 1.0f, rgba(50, 255, 255)},
        {-0.25f, 1.0f, 1.0f, motion::hsv(0.75f, 1.0f, 1.0f)},
        {1.0f / 3.0f, 1.0f, 1.0f, rgba(0, 255, 0)},
        {2.0f / 3.0f, 1.0f, 1.0f, rgba(0, 0, 255)},
        {0.3f, 0.0f, 0.5f, rgba(127, 127, 127)},
        // Wraps to a whole turn in single precision: still red, not magenta.
        {-1e-9f, 1.0f, 1.0f, rgba(255, 0, 0)},
        {3.0f, 0.85f, 1.0f, rgba(255, 38, 38)},
    };
    for (const Case& c : cases) {
        // The streamed arguments name the failing case, because a loop failure otherwise reports
        // only this line.
        EXPECT_EQ(motion::hsv(c.h, c.s, c.v), c.want) << "hsv(" << c.h << ", " << c.s << ", " << c.v << ")";
    }
}

// Each path maps the loop phase tau to a noise-space point; one rises straight up and the other
// also drifts left.
TEST(LoopingNoise, TheLoopClosesWithoutAJump) {
    const auto rising = [](float x, float y) {
        return [=](float tau) { return raster::Point{4.0f * x, 4.0f * (y + 1.2f * tau)}; };
    };
    const auto drifting = [](float x, float y) {
        return [=](float tau) { return raster::Point{10.0f * x + 5.3f - 2.0f * tau, 10.0f * (y + 2.4f * tau)}; };
    };
    // This is the largest float below 1, so comparing it with phase 0 checks that the end of the
    // loop meets its start.
    const float last = std::nextafter(1.0f, 0.0f);
    for (float x : {-0.3f, 0.0f, 0.17f, 0.61f}) {
        for (float y : {-0.5f, 0.2f, 0.93f}) {
            // Both lambdas are wrapped in std::function so one loop body can test each path.
            for (const auto& at : {std::function<raster::Point(float)>(rising(x, y)),
                                   std::function<raster::Point(float)>(drifting(x, y))}) {
                const float start = motion::looping_noise(0.0f, at);
                // At phase 0, looping noise must equal plain fbm noise at the path's starting
                // point.
                EXPECT_FLOAT_EQ(start, motion::fbm_noise(at(0.0f).x, at(0.0f).y));
                EXPECT_NEAR(motion::looping_noise(last, at), start, 1e-4) << x << ", " << y;
                const float mid = motion::looping_noise(0.5f, at);
                EXPECT_GE(mid, 0.0f);
                EXPECT_LE(mid, 1.0f);
            }
        }
    }
}

TEST(PixelBlend, IsCompositeMaskArithmeticForOnePixel) {
    std::uint8_t pixel[4] = {0, 0, 0, 0};
    // Coverage 128 of 255 scales each channel over an empty pixel: 200, 100 and 50 become 100, 50
    // and 25, and the alpha byte takes the coverage itself.
    motion::lay_pixel(pixel, rgba(200, 100, 50), 128);
    EXPECT_EQ(pixel[0], 100);
    EXPECT_EQ(pixel[1], 50);
    EXPECT_EQ(pixel[2], 25);
    EXPECT_EQ(pixel[3], 128);

    std::uint8_t untouched[4] = {10, 20, 30, 40};
    // Coverage 0 must leave every destination byte as it was.
    motion::lay_pixel(untouched, rgba(255, 255, 255), 0);
    EXPECT_EQ(untouched[3], 40);
    EXPECT_EQ(untouched[0], 10);

    // Only the coverage counts, not the colour's own alpha.
    std::uint8_t opaque[4] = {0, 0, 0, 0};
    motion::lay_pixel(opaque, rgba(200, 100, 50, 0), 255);
    EXPECT_EQ(opaque[0], 200);
    EXPECT_EQ(opaque[3], 255);
}

// pulse is 0 at 0, reaches its peak of 1 at half a loop and is 0.5 at a quarter; smooth_step
// clamps inputs outside [0, 1] and gives 0.5 at the middle.
TEST(Shapes, PulseAndSmoothStep) {
    EXPECT_EQ(motion::pulse(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(motion::pulse(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(motion::pulse(0.25f), 0.5f);
    EXPECT_EQ(motion::smooth_step(-2.0f), 0.0f);
    EXPECT_EQ(motion::smooth_step(0.5f), 0.5f);
    EXPECT_EQ(motion::smooth_step(7.0f), 1.0f);
}

TEST(ArrowPolygon, IsThePlainSevenPointPolygon) {
    const raster::Path arrow = motion::arrow_polygon_path();
    ASSERT_EQ(arrow.points().size(), 7u);
    EXPECT_EQ(arrow.points()[0], (raster::Point{0, 0}));
    EXPECT_EQ(arrow.points()[3], (raster::Point{0.335f, 1.0f}));
    EXPECT_EQ(arrow.verbs().back(), raster::PathVerb::Close);
    EXPECT_EQ(arrow.bounds(), (raster::Rect{0.0f, 0.0f, 0.6f, 1.0f}));
}

// Pixel (0, 3) has its centre at (0.5, 3.5) pixels; dividing by scale 20 and subtracting the
// origin gives x = 0.025 − 0.28 = −0.255.
TEST(PixelDesignPoint, IsThePixelCentreInDesignUnits) {
    auto canvas = motion::Canvas::create(10, 10, raster::Point{0.28f, 0.5f}, 20.0f);
    ASSERT_TRUE(canvas.ok());
    const raster::Point p = motion::pixel_design_point(*canvas, 0, 3);
    EXPECT_FLOAT_EQ(p.x, 0.5f / 20.0f - 0.28f);
    EXPECT_FLOAT_EQ(p.y, 3.5f / 20.0f - 0.5f);
}

}  // namespace

/*
 * Checks how platform::fit_cursor_frame brings a frame larger than 256 a side down to cursor size.
 * The longer side becomes 256, the shorter scales with it, and the hotspot moves with the picture.
 * Pixels are averaged with colour weighed by alpha, and frames already within 256 come back
 * unchanged. platform::frame_is_sound is the check that a frame holds w × h × 4 bytes and a
 * hotspot inside it.
 */
#include <gtest/gtest.h>

#include "platform/cursor_fit.h"
#include "support/cursor_fixtures.h"

using namespace test_support;

// The shorter side scales by 256 over the longer and is rounded down, but never below 1: 999 × 333
// gives 333 × 256 / 999 = 85.3, so 85, and 1000 × 1 keeps its 1.
TEST(CursorFit, SizesKeepTheirShapeWithTheLongerSideAt256) {
    struct Case {
        std::uint32_t w, h, fw, fh;
    };
    const Case cases[] = {
        {256, 256, 256, 256}, {32, 200, 32, 200}, {257, 10, 256, 10},  {512, 300, 256, 150},
        {300, 600, 128, 256}, {1000, 1, 256, 1},  {1, 1000, 1, 256},   {999, 333, 256, 85},
    };
    for (const auto& c : cases) {
        auto s = platform::fitted_cursor_size(c.w, c.h);
        EXPECT_EQ(s.width, c.fw) << c.w << "x" << c.h;
        EXPECT_EQ(s.height, c.fh) << c.w << "x" << c.h;
    }
}

// The expected values match hot × fitted / original rounded down: 511 on 512 gives 255.5 and so
// 255, and row 383 of 384 fitted to 128 gives 127.7 and so 127.
TEST(CursorFit, HotspotStaysOnTheSamePointOfThePicture) {
    struct Case {
        std::uint32_t w, h, hx, hy, fx, fy;
    };
    const Case cases[] = {
        {512, 512, 0, 0, 0, 0},       {512, 512, 511, 511, 255, 255}, {512, 512, 100, 301, 50, 150},
        {768, 384, 767, 383, 255, 127}, {300, 600, 150, 300, 64, 128},
    };
    for (const auto& c : cases) {
        auto f = platform::fit_cursor_frame(patterned_frame(c.w, c.h, c.hx, c.hy));
        EXPECT_EQ(f.hot_x, c.fx) << c.w << "x" << c.h << " hot " << c.hx << "," << c.hy;
        EXPECT_EQ(f.hot_y, c.fy) << c.w << "x" << c.h << " hot " << c.hx << "," << c.hy;
        EXPECT_TRUE(platform::frame_is_sound(f));
    }
}

TEST(CursorFit, AveragingWeighsColourByAlpha) {
    // One opaque red pixel in each 2 × 2 block, the rest transparent black: the
    // half-size picture is red at a quarter alpha, not a dark red.
    render::Frame f = solid_frame(512, 512, {0, 0, 0, 0});
    for (std::uint32_t y = 0; y < 512; y += 2)
        for (std::uint32_t x = 0; x < 512; x += 2) {
            std::uint8_t* p = f.rgba.data() + (std::size_t(y) * 512 + x) * 4;
            p[0] = 255;
            p[3] = 255;
        }
    auto fitted = platform::fit_cursor_frame(f);
    ASSERT_EQ(fitted.width, 256u);
    for (std::uint32_t at : {0u, 1000u, 65535u}) {
        const std::uint8_t* p = fitted.rgba.data() + std::size_t(at) * 4;
        EXPECT_EQ(p[0], 255);
        EXPECT_EQ(p[1], 0);
        // Alpha is the plain mean of the block, 255 / 4 = 63.75, rounded to 64.
        EXPECT_EQ(p[3], 64);
    }
}

TEST(CursorFit, ClearAreasStayClearAndSolidAreasSolid) {
    // Left two thirds solid blue, right third clear, on a 600-wide frame.
    render::Frame f = solid_frame(600, 90, {0, 0, 0, 0}, 10, 10);
    for (std::uint32_t y = 0; y < 90; ++y)
        for (std::uint32_t x = 0; x < 400; ++x) {
            std::uint8_t* p = f.rgba.data() + (std::size_t(y) * 600 + x) * 4;
            p[2] = 200;
            p[3] = 255;
        }
    auto fitted = platform::fit_cursor_frame(f);
    ASSERT_EQ(fitted.width, 256u);
    // 90 × 256 / 600 = 38.4, so 38 rows.
    ASSERT_EQ(fitted.height, 38u);
    auto px = [&](std::uint32_t x, std::uint32_t y) { return fitted.rgba.data() + (std::size_t(y) * 256 + x) * 4; };
    EXPECT_EQ(px(10, 20)[2], 200);
    EXPECT_EQ(px(10, 20)[3], 255);
    // Clear pixels keep colour 0 as well as alpha 0.
    EXPECT_EQ(px(250, 20)[3], 0);
    EXPECT_EQ(px(250, 20)[2], 0);
}

// 256 × 17 is within bounds, so pixels and hotspot must be untouched.
TEST(CursorFit, FramesThatFitComeBackUnchanged) {
    auto f = patterned_frame(256, 17, 255, 16);
    EXPECT_TRUE(same_frame(platform::fit_cursor_frame(f), f));
}

// The hotspot must lie strictly inside the frame: x = 3 on a width of 3, or y = 2 on a height of
// 2, fails. An empty frame fails too, and so does one byte short of 3 × 2 × 4.
TEST(CursorFit, SoundFramesHaveTheirPixelsAndAHotspotInside) {
    EXPECT_TRUE(platform::frame_is_sound(patterned_frame(3, 2, 2, 1)));
    EXPECT_FALSE(platform::frame_is_sound(patterned_frame(3, 2, 3, 1)));
    EXPECT_FALSE(platform::frame_is_sound(patterned_frame(3, 2, 0, 2)));
    EXPECT_FALSE(platform::frame_is_sound(render::Frame{}));
    auto short_pixels = patterned_frame(3, 2, 0, 0);
    short_pixels.rgba.pop_back();
    EXPECT_FALSE(platform::frame_is_sound(short_pixels));
}

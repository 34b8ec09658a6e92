/*
 * Checks that Frame::from_premultiplied turns premultiplied RGBA into straight alpha, rounding
 * half up and clamping, and that it rounds the hotspot and clamps it into the frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render/frame/frame.h"

using render::Frame;

TEST(Frame, UnpremultipliesRoundingHalfUp) {
    struct Case {
        std::uint8_t in[4];
        std::uint8_t out[4];
    };
    // 64·255/128 = 127.5 rounds up to 128, and so does 1·255/2. 3·255/1 = 765 is clamped to 255.
    // Alpha 0 stays all zero.
    const Case cases[] = {
        {{64, 0, 0, 128}, {128, 0, 0, 128}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{10, 20, 30, 255}, {10, 20, 30, 255}},
        {{1, 1, 1, 2}, {128, 128, 128, 2}},  // 127.5 rounds up
        {{3, 2, 1, 1}, {255, 255, 255, 1}},  // clamped
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> px(c.in, c.in + 4);
        Frame f = Frame::from_premultiplied(1, 1, std::move(px), 0, 0);
        EXPECT_EQ(f.rgba, std::vector<std::uint8_t>(c.out, c.out + 4)) << int(c.in[0]) << "," << int(c.in[3]);
    }
}

TEST(Frame, HotspotIsRoundedAndClampedInside) {
    struct Case {
        float x, y;
        std::uint32_t hx, hy;
    };
    const Case cases[] = {
        {-3.2f, 40.6f, 0, 31},
        {2.5f, 2.5f, 3, 3},
        {NAN, INFINITY, 0, 31},
        {31.49f, -INFINITY, 31, 0},
    };
    // On the 32×32 frame, −3.2 and −∞ clamp to 0, and 40.6 and +∞ clamp to 31. 2.5 rounds up to 3
    // and 31.49 rounds to 31. NaN is expected to become 0.
    for (const auto& c : cases) {
        Frame f = Frame::from_premultiplied(32, 32, std::vector<std::uint8_t>(32 * 32 * 4), c.x, c.y);
        EXPECT_EQ(f.hot_x, c.hx);
        EXPECT_EQ(f.hot_y, c.hy);
    }
}

// Decoded pictures drawn as cursor frames: size, rotation, hotspot, timing.

#include <gtest/gtest.h>

#include <cmath>

#include "render/image/image_frame.h"
#include "render/image/lanczos.h"
#include "picture_files.h"

using namespace picture_files;
using Px = std::array<std::uint8_t, 4>;

namespace {

// Builds an image-shaped design with only size and rotation set; every other field keeps its
// default.
config::CursorConfig image_design(float size, float rotation = 0.0f) {
    config::CursorConfig c;
    c.shape = config::Shape::Image;
    c.size = size;
    c.rotation = rotation;
    return c;
}

// A frame of a single colour, so any pixel the picture covers must read exactly that colour after
// scaling.
render::DecodedFrame opaque(std::uint32_t w, std::uint32_t h, Px colour = {200, 40, 10, 255}) {
    return frame_of(w, h, solid(w, h, colour));
}

}  // namespace

TEST(ImageFrame, LongerSideBecomesTheCursorSizeOnACanvasTwoPixelsLarger) {
    struct Case {
        std::uint32_t w, h;
        float size, scale;
        std::uint32_t picture_w, picture_h;
    };
    // The longer side becomes size × scale, held between 4 and 250, and the shorter side shrinks
    // by the same factor but not below 1: 150 × 250/300 = 125, 150 × 4/300 = 2, and 7 × 36/7 = 36.
    const Case cases[] = {
        {300, 150, 24, 1, 24, 12},    // k = 24, f = 0.08
        {300, 150, 24, 2, 48, 24},
        {300, 150, 600, 1, 250, 125},  // held to 250
        {300, 150, 1, 1, 4, 2},        // held to 4
        {1, 1000, 24, 1, 1, 24},       // width raised to 1
        {7, 7, 24, 1.5f, 36, 36},
    };
    for (const Case& c : cases) {
        auto frame = render::render_image_frame(opaque(c.w, c.h), image_design(c.size), c.scale);
        ASSERT_TRUE(frame.ok()) << frame.error();
        EXPECT_EQ(frame->width, c.picture_w + 2) << c.w << "x" << c.h << " at " << c.size;
        EXPECT_EQ(frame->height, c.picture_h + 2) << c.w << "x" << c.h << " at " << c.size;
        // The buffer holds exactly width × height RGBA bytes, with no row padding.
        EXPECT_EQ(frame->rgba.size(), std::size_t(frame->width) * frame->height * 4);
        // The picture sits one pixel in, unblurred; the margin stays clear.
        EXPECT_EQ(pixel_at(frame->rgba, frame->width, 1, 1), (Px{200, 40, 10, 255}));
        EXPECT_EQ(pixel_at(frame->rgba, frame->width, frame->width / 2, frame->height / 2), (Px{200, 40, 10, 255}));
        // Corners fall in the one-pixel margin and must be fully transparent black.
        EXPECT_EQ(pixel_at(frame->rgba, frame->width, 0, 0), (Px{0, 0, 0, 0}));
        EXPECT_EQ(pixel_at(frame->rgba, frame->width, frame->width - 1, frame->height - 1), (Px{0, 0, 0, 0}));
    }
}

TEST(ImageFrame, HotspotFollowsTheClickPointThroughRotation) {
    struct Case {
        float rotation;
        std::array<float, 2> click;
        std::uint32_t canvas_w, canvas_h, hot_x, hot_y;
    };
    // A 300 × 150 picture drawn 24 × 12.
    const Case cases[] = {
        {0, {0, 0}, 26, 14, 1, 1},
        {0, {1, 1}, 26, 14, 25, 13},
        {0, {0.5f, 0.5f}, 26, 14, 13, 7},
        {90, {0, 0}, 14, 26, 13, 1},   // turned clockwise: the top-left goes top-right
        {180, {0, 0}, 26, 14, 25, 13},
        {-90, {0, 0}, 14, 26, 1, 25},
    };
    // At 0° the hotspot is 1 + click × drawn size on each axis: click 1 gives 1 + 24 = 25 and 1 +
    // 12 = 13, and click 0.5 gives 13 and 7. A turn of ±90° swaps the canvas to 14 × 26 and
    // carries the click point with the picture.
    for (const Case& c : cases) {
        config::CursorConfig design = image_design(24, c.rotation);
        design.image_hotspot = c.click;
        auto frame = render::render_image_frame(opaque(300, 150), design, 1.0f);
        ASSERT_TRUE(frame.ok()) << frame.error();
        // sin and cos of right angles are not exact in single precision: the
        // rotated bounds may reach a hair past a whole pixel and add one.
        EXPECT_NEAR(frame->width, c.canvas_w, 1) << c.rotation;
        EXPECT_NEAR(frame->height, c.canvas_h, 1) << c.rotation;
        EXPECT_NEAR(frame->hot_x, c.hot_x, 1) << c.rotation << " " << c.click[0];
        EXPECT_NEAR(frame->hot_y, c.hot_y, 1) << c.rotation << " " << c.click[1];
    }
}

TEST(ImageFrame, RotatedFramesAreDeterministicAndBadAnglesFail) {
    config::CursorConfig design = image_design(32, 33.0f);
    auto a = render::render_image_frame(opaque(40, 20), design, 1.0f);
    auto b = render::render_image_frame(opaque(40, 20), design, 1.0f);
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_EQ(a->rgba, b->rgba);
    // The centre of a 33° turn still lands inside the picture, so it keeps the exact source
    // colour.
    EXPECT_EQ(pixel_at(a->rgba, a->width, a->width / 2, a->height / 2), (Px{200, 40, 10, 255}));

    const std::pair<float, const char*> bad_angles[] = {
        {NAN, "bad transform: rotation NaN is not a finite number"},
        {INFINITY, "bad transform: rotation inf is not a finite number"},
    };
    // Non-finite rotations must fail with the "bad transform" message naming the value, rather
    // than produce a frame.
    for (const auto& [bad, message] : bad_angles) {
        auto frame = render::render_image_frame(opaque(40, 20), image_design(32, bad), 1.0f);
        ASSERT_FALSE(frame.ok());
        EXPECT_EQ(frame.error(), message);
    }
}

TEST(ImageFrame, EveryFrameOfAnAnimationIsRendered) {
    std::vector<render::DecodedFrame> frames = {opaque(10, 10, {255, 0, 0, 255}), opaque(10, 10, {0, 0, 255, 255})};
    auto rendered = render::collect_image_frames(frames, image_design(10), 1.0f);
    ASSERT_TRUE(rendered.ok()) << rendered.error();
    ASSERT_EQ(rendered->size(), 2u);
    // Each 10 × 10 picture at size 10 gets a 12-pixel-wide canvas; the blue centre of the second
    // result shows it came from the second source, not from a copy of the first.
    EXPECT_EQ(pixel_at((*rendered)[1].rgba, 12, 5, 5), (Px{0, 0, 255, 255}));
}

TEST(ImageFrame, FrameTimeIsTheMeanDelayOverTheSpeed) {
    std::vector<render::DecodedFrame> frames(3);
    frames[0].delay_ms = 100;
    frames[1].delay_ms = 100;
    frames[2].delay_ms = 110;
    // The mean of 100, 100 and 110 truncates to 103. 103 ÷ 2 = 51.5 gives 51, 103 ÷ 10 = 10.3 is
    // raised to 20, 1030 equals 103 ÷ 0.1, and a NaN speed gives the 20 ms floor.
    const std::pair<float, std::uint32_t> cases[] = {
        {1.0f, 103}, {2.0f, 51}, {10.0f, 20}, {0.01f, 1030}, {NAN, 20},
    };
    for (auto [speed, ms] : cases) EXPECT_EQ(render::image_frame_ms(frames, speed), ms) << speed;

    // Delays whose sum passes 2^32 still give their mean.
    std::vector<render::DecodedFrame> long_frames(64);
    for (auto& f : long_frames) f.delay_ms = 4'000'000'000u;
    // Means of 4,000,000,000 ÷ 5 and of 62,500,984 both come back as 2000, the upper bound these
    // expectations show.
    EXPECT_EQ(render::image_frame_ms(long_frames, 5.0f), 2000u);
    for (auto& f : long_frames) f.delay_ms = 1000;
    long_frames[0].delay_ms = 4'000'000'000u;  // sum 4,000,063,000: mean 62,500,984
    EXPECT_EQ(render::image_frame_ms(long_frames, 1.0f), 2000u);
}

TEST(Lanczos, KeepsFlatColourAndSizes) {
    const Px colour{37, 99, 200, 180};
    const std::pair<std::uint32_t, std::uint32_t> sizes[] = {{3, 7}, {1, 1}, {40, 3}, {10, 10}};
    for (auto [w, h] : sizes) {
        // Every output size, whether smaller, equal or larger, must reproduce a flat input exactly
        // in all four channels, alpha included.
        auto out = render::resize_lanczos3(solid(10, 10, colour), 10, 10, w, h);
        ASSERT_EQ(out.size(), std::size_t(w) * h * 4);
        for (std::uint32_t y = 0; y < h; ++y)
            for (std::uint32_t x = 0; x < w; ++x) ASSERT_EQ(pixel_at(out, w, x, y), colour) << w << "x" << h;
    }
}

TEST(Lanczos, ShrinkingAveragesAndStaysInRange) {
    // Alternate black and white columns halve to mid grey.
    Pixels stripes = solid(16, 4, {0, 0, 0, 255});
    for (std::uint32_t y = 0; y < 4; ++y)
        for (std::uint32_t x = 1; x < 16; x += 2) set_pixel(stripes, 16, x, y, {255, 255, 255, 255});
    // Away from the ends, where the filter's window is whole.
    auto half = render::resize_lanczos3(stripes, 16, 4, 8, 4);
    // 128 ± 2 allows for rounding when 0 and 255 are mixed half and half.
    for (std::uint32_t x = 3; x < 5; ++x) EXPECT_NEAR(pixel_at(half, 8, x, 2)[0], 128, 2) << x;

    // A hard edge rings with Lanczos; the ringing is clamped, not wrapped.
    Pixels edge = solid(8, 1, {0, 0, 0, 255});
    for (std::uint32_t x = 4; x < 8; ++x) set_pixel(edge, 8, x, 0, {255, 255, 255, 255});
    // Stretching 8 pixels to 29 widens the black and white runs; the first and last output pixels
    // must still be exactly 0 and 255.
    auto wide = render::resize_lanczos3(edge, 8, 1, 29, 1);
    EXPECT_EQ(pixel_at(wide, 29, 0, 0)[0], 0);
    EXPECT_EQ(pixel_at(wide, 29, 28, 0)[0], 255);
}

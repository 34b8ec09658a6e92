// Animated GIFs: frames composed on one canvas with their disposal methods,
// delays, thinning to 64 frames and the decoder's memory limit.

#include <gtest/gtest.h>

#include <gif_lib.h>

#include "render/image/decode_image.h"
#include "picture_files.h"

using namespace picture_files;
using render::decode_image_file;
using Px = std::array<std::uint8_t, 4>;

namespace {

// Expected RGBA values; clear is what canvas no frame has covered decodes to.
constexpr Px clear{0, 0, 0, 0}, red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255};

// Palette: 0 red, 1 blue, 2 green, 3 unused (the transparent index).
GifRecipe four_by_four() {
    // Four colours keep the palette a power of two, as encode_gif requires.
    GifRecipe recipe;
    recipe.width = recipe.height = 4;
    recipe.palette = {{255, 0, 0}, {0, 0, 255}, {0, 255, 0}, {9, 9, 9}};
    return recipe;
}

// A frame filled with one index, a delay of 10 hundredths (100 ms) and the given disposal.
GifFrameRecipe rect(int left, int top, int w, int h, std::uint8_t index, int disposal = 0) {
    return {left, top, w, h, std::vector<std::uint8_t>(std::size_t(w) * h, index), 10, disposal};
}

// Round-trips through a temporary file; on failure the error is recorded and an empty vector is
// returned, so the caller's size assertion stops the test.
std::vector<render::DecodedFrame> decode(const GifRecipe& recipe) {
    TempDir dir;
    write_file(dir / "a.gif", encode_gif(recipe));
    auto frames = decode_image_file(dir / "a.gif");
    EXPECT_TRUE(frames.ok()) << frames.error();
    return frames.ok() ? *frames : std::vector<render::DecodedFrame>{};
}

}  // namespace

// Red fills the canvas, blue covers the top-left 2 × 2 with the case's disposal, then green is
// drawn at (3, 3); pixel (0, 0) of the third frame shows what the disposal left.
TEST(GifDecode, DisposalMethodsDecideWhatTheNextFrameDrawsOn) {
    struct Case {
        int disposal;  // of the blue frame drawn over the red one
        Px at_origin;  // what the third frame shows where the blue was
    };
    const Case cases[] = {
        {DISPOSAL_UNSPECIFIED, blue},
        {DISPOSE_DO_NOT, blue},
        {DISPOSE_BACKGROUND, clear},
        {DISPOSE_PREVIOUS, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disposal);
        GifRecipe recipe = four_by_four();
        recipe.frames = {rect(0, 0, 4, 4, 0), rect(0, 0, 2, 2, 1, c.disposal), rect(3, 3, 1, 1, 2)};
        const auto frames = decode(recipe);
        ASSERT_EQ(frames.size(), 3u);
        for (const auto& f : frames) ASSERT_EQ(f.width, 4u);
        // Frame 1 shows blue in every case, because disposal only affects what later frames draw
        // on.
        EXPECT_EQ(pixel_at(frames[1].rgba, 4, 0, 0), blue);
        EXPECT_EQ(pixel_at(frames[2].rgba, 4, 0, 0), c.at_origin);
        // (2, 2) lies outside the blue frame, so it stays red whatever the disposal.
        EXPECT_EQ(pixel_at(frames[2].rgba, 4, 2, 2), red);
        EXPECT_EQ(pixel_at(frames[2].rgba, 4, 3, 3), green);
    }
}

TEST(GifDecode, TransparentIndexShowsTheFrameBelowAndUncoveredCanvasIsClear) {
    // The top frame's first pixel, at (1, 1), uses the transparent index, and (3, 3) is never
    // covered by any frame.
    GifRecipe recipe = four_by_four();
    GifFrameRecipe top = rect(1, 1, 2, 2, 1);
    top.indices[0] = 3;
    top.transparent = 3;
    recipe.frames = {rect(0, 0, 2, 2, 0), top};
    const auto frames = decode(recipe);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(pixel_at(frames[0].rgba, 4, 3, 3), clear);
    EXPECT_EQ(pixel_at(frames[1].rgba, 4, 1, 1), red);  // transparent pixel: red below
    EXPECT_EQ(pixel_at(frames[1].rgba, 4, 2, 2), blue);
    EXPECT_EQ(pixel_at(frames[1].rgba, 4, 3, 3), clear);
}

// Row y carries red y × 10 and is written in pass order, so each decoded row shows whether it was
// put back in place; 11 rows reach all four passes.
TEST(GifDecode, InterlacedRowsLandInPlace) {
    GifRecipe recipe;
    recipe.width = 1;
    recipe.height = 11;
    for (int i = 0; i < 16; ++i) recipe.palette.push_back({std::uint8_t(i * 10), 0, 0});
    GifFrameRecipe f{0, 0, 1, 11, {}, 10};
    for (int y = 0; y < 11; ++y) f.indices.push_back(std::uint8_t(y));
    f.interlace = true;
    recipe.frames = {f};
    const auto frames = decode(recipe);
    ASSERT_EQ(frames.size(), 1u);
    for (std::uint32_t y = 0; y < 11; ++y) EXPECT_EQ(pixel_at(frames[0].rgba, 1, 0, y)[0], y * 10) << y;
}

// Hundredths are multiplied by 10, so 10 becomes 100 and 11 becomes 110, and a delay of 2 stays at
// 20 ms.
TEST(GifDecode, DelaysComeInMilliseconds) {
    GifRecipe recipe = counting_gif(4, 10);
    recipe.frames[1].delay_cs = 11;
    recipe.frames[2].delay_cs = 1;  // 10 ms plays at 100
    recipe.frames[3].delay_cs = 2;
    const auto frames = decode(recipe);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].delay_ms, 100u);
    EXPECT_EQ(frames[1].delay_ms, 110u);
    EXPECT_EQ(frames[2].delay_ms, 100u);
    EXPECT_EQ(frames[3].delay_ms, 20u);
}

// 100 frames are thinned to 64 by stepping 100 / 64 = 1.5625 and truncating, so output 1 comes
// from source 1 and output 2 from source 3; each delay becomes 50 ms × 1.5625 = 78.125, truncated
// to 78. An input of exactly 64 frames keeps them all.
TEST(GifDecode, LongAnimationsKeep64FramesInOrder) {
    const auto frames = decode(counting_gif(100, 5));
    ASSERT_EQ(frames.size(), 64u);
    for (std::size_t i = 0; i < 64; ++i) {
        // Frame i's red channel names the source frame it came from.
        EXPECT_EQ(frames[i].rgba[0], std::size_t(float(i) * 1.5625f)) << i;
        EXPECT_EQ(frames[i].delay_ms, 78u);
    }
    const auto all = decode(counting_gif(64, 5));
    ASSERT_EQ(all.size(), 64u);
    EXPECT_EQ(all[63].rgba[0], 63);
}

TEST(GifDecode, AFileWithoutItsTrailerStillDecodes) {
    std::vector<std::uint8_t> bytes = encode_gif(counting_gif(2, 10));
    // 0x3b is the GIF trailer that giflib writes last; removing it must not lose either frame.
    ASSERT_EQ(bytes.back(), 0x3b);
    bytes.pop_back();
    TempDir dir;
    write_file(dir / "a.gif", bytes);
    auto frames = decode_image_file(dir / "a.gif");
    ASSERT_TRUE(frames.ok()) << frames.error();
    EXPECT_EQ(frames->size(), 2u);
}

TEST(GifDecode, AGifWithoutFramesHoldsNoPicture) {
    TempDir dir;
    // With zero frames the file still has a header and trailer but nothing to show.
    write_file(dir / "empty.gif", encode_gif(counting_gif(0, 10)));
    auto result = decode_image_file(dir / "empty.gif");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), "Couldn't open image: the GIF holds no picture");
}

TEST(GifDecode, MemoryLimitCountsOneFullCanvasFrame) {
    // 5000 × 2500 × 4 bytes is exactly 50,000,000: allowed. One row more is not.
    GifRecipe recipe = counting_gif(1, 10);
    recipe.width = 5000;
    recipe.height = 2500;
    TempDir dir;
    write_file(dir / "edge.gif", encode_gif(recipe));
    auto edge = decode_image_file(dir / "edge.gif");
    ASSERT_TRUE(edge.ok()) << edge.error();
    EXPECT_EQ(edge->front().width, 5000u);
    // The single 1 × 1 frame leaves the far corner uncovered, so it decodes clear.
    EXPECT_EQ(pixel_at(edge->front().rgba, 5000, 4999, 2499), clear);

    // One more row makes 5000 × 2501 × 4 = 50,020,000 bytes.
    recipe.height = 2501;
    write_file(dir / "over.gif", encode_gif(recipe));
    auto over = decode_image_file(dir / "over.gif");
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error(), "Couldn't read GIF: memory limit exceeded");
}

TEST(GifDecode, ManyLargeKeptFramesAreRefusedBeforeDecoding) {
    // 30 tiny frames on a 5000 × 2500 canvas would hold 375 megapixels.
    GifRecipe recipe = counting_gif(30, 10);
    recipe.width = 5000;
    recipe.height = 2500;
    TempDir dir;
    write_file(dir / "many.gif", encode_gif(recipe));
    auto result = decode_image_file(dir / "many.gif");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), "Couldn't open image: the picture is too large");
}

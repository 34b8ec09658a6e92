/*
 * Checks the byte layout the cursor writers produce. It covers the millisecond-to-sixtieths rate,
 * the one-image cursor and the RIFF animated file. The one-image cursor is a 6-byte header and one
 * 16-byte directory entry, then a 40-byte bitmap header, bottom-up b, g, r, a pixels and a 1-bit
 * mask. The animated file wraps one such cursor image per frame. Fixtures from test_support build
 * patterned frames and animations, and read little-endian fields back with u16_at and u32_at.
 * Frames over 256 a side are expected to be fitted before writing, and a round trip through the
 * strict reader must give back the same frames.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "platform/cursor_bytes.h"
#include "platform/cursor_reader.h"
#include "support/cursor_fixtures.h"

using namespace test_support;

// Each value is ms × 60 / 1000 rounded half away from zero, then raised to at least 1: 25 ms gives
// 1.5 and so 2, 1025 ms gives 61.5 and so 62, while 8 ms gives 0.48, which rounds to 0 and is
// raised to 1.
TEST(CursorBytes, RateIsSixtiethsRoundedHalfAwayAndAtLeastOne) {
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {
        {100, 6}, {16, 1}, {0, 1}, {2000, 120}, {8, 1}, {25, 2}, {1025, 62}, {1000, 60},
    };
    for (auto [ms, rate] : cases) EXPECT_EQ(platform::ani_rate(ms), rate) << ms << " ms";
}

TEST(CursorBytes, OneImageCursorLayoutOf32By32) {
    const auto frame = patterned_frame(32, 32, 5, 9);
    const auto b = platform::cur_image_bytes(frame);
    // 4264 is the 40-byte bitmap header, 32 × 32 × 4 = 4096 colour bytes and a mask of 32 rows of
    // 4 bytes, 128 in all.
    ASSERT_EQ(b.size(), 22u + 4264u);
    EXPECT_EQ(u16_at(b, 0), 0);
    EXPECT_EQ(u16_at(b, 2), 2);
    EXPECT_EQ(u16_at(b, 4), 1);
    EXPECT_EQ(b[6], 32);
    EXPECT_EQ(b[7], 32);
    // Bytes 10 and 12 of the directory entry carry the hotspot given to patterned_frame, 5 and 9.
    EXPECT_EQ(u16_at(b, 10), 5);
    EXPECT_EQ(u16_at(b, 12), 9);
    EXPECT_EQ(u32_at(b, 14), 4264u);
    // The image starts at 22, right after the 6-byte header and the single 16-byte entry.
    EXPECT_EQ(u32_at(b, 18), 22u);
    EXPECT_EQ(u32_at(b, 22), 40u);
    EXPECT_EQ(u32_at(b, 26), 32u);
    // The bitmap height is 64 for 32 rows, as it counts the colour rows and the mask rows
    // together.
    EXPECT_EQ(u32_at(b, 30), 64u);
    EXPECT_EQ(u16_at(b, 34), 1);
    EXPECT_EQ(u16_at(b, 36), 32);
    // Compression, image size, both resolutions and both colour counts are all written as zero.
    for (std::size_t i = 38; i < 62; ++i) EXPECT_EQ(b[i], 0) << i;

    // The first stored pixel is the bottom row's leftmost, as b, g, r, a.
    const std::uint8_t* bottom_left = frame.rgba.data() + 31 * 32 * 4;
    EXPECT_EQ(b[62], bottom_left[2]);
    EXPECT_EQ(b[63], bottom_left[1]);
    EXPECT_EQ(b[64], bottom_left[0]);
    EXPECT_EQ(b[65], bottom_left[3]);
    // The last colour pixel is the top row's rightmost; the mask is all zero.
    const std::uint8_t* top_right = frame.rgba.data() + 31 * 4;
    EXPECT_EQ(b[62 + 4096 - 4], top_right[2]);
    EXPECT_EQ(b[62 + 4096 - 1], top_right[3]);
    for (std::size_t i = 62 + 4096; i < b.size(); ++i) ASSERT_EQ(b[i], 0) << i;
}

// A mask row holds one bit per pixel, padded to whole 4-byte words: 33 pixels need 2 words, so 8
// bytes. A side of 256 does not fit the one-byte directory field and is stored as 0.
TEST(CursorBytes, MaskRowsAndSizeBytesFollowTheWidth) {
    struct Case {
        std::uint32_t w, h;
        std::uint32_t mask_row;
        std::uint8_t width_byte, height_byte;
    };
    const Case cases[] = {
        {1, 1, 4, 1, 1},     {31, 2, 4, 31, 2},    {32, 3, 4, 32, 3},    {33, 5, 8, 33, 5},
        {64, 1, 8, 64, 1},   {65, 4, 12, 65, 4},   {255, 1, 32, 255, 1}, {256, 2, 32, 0, 2},
        {2, 256, 4, 2, 0},   {256, 256, 32, 0, 0},
    };
    for (const auto& c : cases) {
        const auto b = platform::cur_image_bytes(patterned_frame(c.w, c.h, 0, 0));
        const std::uint32_t s = 40 + 4 * c.w * c.h + c.mask_row * c.h;
        EXPECT_EQ(b.size(), 22u + s) << c.w << "x" << c.h;
        EXPECT_EQ(u32_at(b, 14), s) << c.w << "x" << c.h;
        EXPECT_EQ(b[6], c.width_byte) << c.w;
        EXPECT_EQ(b[7], c.height_byte) << c.h;
    }
}

TEST(CursorBytes, AnimatedFileOfTwo32By32Frames) {
    const auto b = platform::ani_file_bytes(animation(2, 32, 32, 100));
    // 8648 = 4 for ACON + 8 + 36 for the anih chunk + 8592 for the LIST, which holds 4 bytes of
    // fram and two icon chunks of 8 + 4286 bytes each.
    ASSERT_EQ(b.size(), 8u + 8648u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(u32_at(b, 4), 8648u);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "ACONanih");
    // The anih fields in order: its own size 36, frame and step counts 2, four zero fields, rate 6
    // (100 ms) and flags 1.
    const std::uint32_t header[] = {36, 36, 2, 2, 0, 0, 0, 0, 6, 1};
    for (std::size_t i = 0; i < std::size(header); ++i) EXPECT_EQ(u32_at(b, 16 + 4 * i), header[i]) << i;
    EXPECT_EQ(std::string(b.begin() + 56, b.begin() + 60), "LIST");
    EXPECT_EQ(u32_at(b, 60), 8592u);
    EXPECT_EQ(std::string(b.begin() + 64, b.begin() + 72), "framicon");
    // 4286 is the 22 directory bytes plus the 4264-byte image. The first icon's data starts at 76,
    // after the 8-byte LIST header, fram, and the icon tag and size.
    EXPECT_EQ(u32_at(b, 72), 4286u);
    // The first icon is byte for byte the frame's one-image cursor.
    const auto first = platform::cur_image_bytes(animation(2, 32, 32, 100).frames[0]);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), b.begin() + 76));
    EXPECT_EQ(std::string(b.begin() + 76 + 4286, b.begin() + 80 + 4286), "icon");
}

TEST(CursorBytes, FramesLargerThan256AreFittedBeforeWriting) {
    const auto b = platform::cur_image_bytes(patterned_frame(600, 300, 599, 150));
    // 600 × 300 fits to 256 × 128. The hotspot moves from 599,150 to 255,64, as 599 × 256 / 600 =
    // 255.57 is rounded down.
    EXPECT_EQ(b[6], 0);    // 256
    EXPECT_EQ(b[7], 128);
    EXPECT_EQ(u32_at(b, 26), 256u);
    EXPECT_EQ(u32_at(b, 30), 256u);
    EXPECT_EQ(u16_at(b, 10), 255);
    EXPECT_EQ(u16_at(b, 12), 64);
    // A fitted image must still pass the strict reader.
    auto back = platform::read_cur_image(b);
    ASSERT_TRUE(back) << back.error();
}

class CursorRoundTrip : public testing::TestWithParam<std::tuple<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>>> {};

// 70 ms gives rate 4 (4.2 rounded). 256 × 255 is the largest size used, and it needs no fitting.
TEST_P(CursorRoundTrip, StrictReaderReadsBackWhatTheWriterWrote) {
    const auto [count, size] = GetParam();
    const auto rendered = animation(count, size.first, size.second, 70);
    auto ani = platform::read_ani_file(platform::ani_file_bytes(rendered));
    ASSERT_TRUE(ani) << ani.error();
    EXPECT_EQ(ani->rate, 4u);
    ASSERT_EQ(ani->frames.size(), count);
    for (std::uint32_t i = 0; i < count; ++i) EXPECT_TRUE(same_frame(ani->frames[i], rendered.frames[i])) << i;

    auto still = platform::read_cur_image(platform::cur_image_bytes(rendered.frames[0]));
    ASSERT_TRUE(still) << still.error();
    EXPECT_TRUE(same_frame(*still, rendered.frames[0]));
}

INSTANTIATE_TEST_SUITE_P(FramesAndSizes, CursorRoundTrip,
                         testing::Combine(testing::Values(1u, 2u, 3u),
                                          testing::Values(std::pair{1u, 1u}, std::pair{7u, 5u}, std::pair{32u, 32u},
                                                          std::pair{33u, 18u}, std::pair{48u, 49u},
                                                          std::pair{256u, 255u})));

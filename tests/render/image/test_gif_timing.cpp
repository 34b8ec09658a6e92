/*
 * Checks the GIF timing helpers. gif_delays_ms turns each delay pair into milliseconds.
 * pick_gif_frames keeps every frame of an animation of up to 64 frames, and thins a longer one to
 * 64 evenly spaced frames whose delays share the total time.
 */
#include <gtest/gtest.h>

#include "render/image/gif_frames.h"

using render::GifDelay;

TEST(GifTiming, DelaysUnder20msPlayAt100) {
    // Expected values are first ÷ second where that reaches 20, so 250 ÷ 10 = 25 and 1000 ÷ 1 =
    // 1000 stay. 0, 10 and 19 become 100, and so does {7, 0}, whose second member is zero.
    const std::vector<GifDelay> delays = {{0, 1}, {10, 1}, {19, 1}, {20, 1}, {250, 10}, {7, 0}, {1000, 1}};
    EXPECT_EQ(render::gif_delays_ms(delays), (std::vector<std::uint32_t>{100, 100, 100, 20, 25, 100, 1000}));
}

TEST(GifTiming, AtMost64FramesKeepTheirOwnDelays) {
    for (std::size_t n : {1u, 3u, 64u}) {
        std::vector<std::uint32_t> delays(n);
        for (std::size_t i = 0; i < n; ++i) delays[i] = std::uint32_t(20 + i);
        const auto kept = render::pick_gif_frames(delays);
        ASSERT_EQ(kept.size(), n);
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(kept[i].source, i);
            EXPECT_EQ(kept[i].delay_ms, delays[i]);
        }
    }
}

TEST(GifTiming, LongAnimationsThinTo64EvenlySpacedFrames) {
    // 100 frames: ⌊i × 1.5625⌋ = 0, 1, 3, 4, 6, 7, 9, …; 5000 ms over 64 frames.
    const auto kept = render::pick_gif_frames(std::vector<std::uint32_t>(100, 50));
    ASSERT_EQ(kept.size(), 64u);
    const std::size_t first[] = {0, 1, 3, 4, 6, 7, 9};
    for (std::size_t i = 0; i < std::size(first); ++i) EXPECT_EQ(kept[i].source, first[i]);
    EXPECT_EQ(kept.back().source, 98u);
    for (const auto& k : kept) EXPECT_EQ(k.delay_ms, 78u);
}

TEST(GifTiming, ThinningSumsDelaysWithout32BitOverflow) {
    // 10,000 frames of 655,350 ms (the longest a GIF can ask for) sum past 2^32.
    const auto kept = render::pick_gif_frames(std::vector<std::uint32_t>(10000, 655350));
    ASSERT_EQ(kept.size(), 64u);
    // 10,000 × 655,350 = 6,553,500,000, and ÷ 64 that truncates to 102,398,437, which fits in 32
    // bits.
    EXPECT_EQ(kept[0].delay_ms, std::uint32_t(std::uint64_t(10000) * 655350 / 64));
    for (std::size_t i = 1; i < kept.size(); ++i) EXPECT_GT(kept[i].source, kept[i - 1].source);
}

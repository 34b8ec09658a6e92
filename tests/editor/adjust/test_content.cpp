/*
 * Tests the two content scans on frames built by frame_with, which zero-fills a w × h frame and
 * sets chosen cells to white at chosen alphas. find_tip should pick one pixel above alpha 110.
 * content_bounds should box every pixel above alpha 20.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "draw/pixel.h"
#include "editor/adjust/content.h"

namespace {

std::vector<std::uint32_t> frame_with(std::uint32_t w, std::uint32_t h,
                                      std::vector<std::pair<std::array<std::uint32_t, 2>, std::uint8_t>> pixels) {
    std::vector<std::uint32_t> f(std::size_t(w) * h, 0);
    for (const auto& [at, a] : pixels) f[std::size_t(at[1]) * w + at[0]] = draw::rgba(255, 255, 255, a);
    return f;
}

TEST(FindTip, TakesTheSmallestSumAndTheHigherPixelOnATie) {
    // Only (3, 0) and (1, 2) pass alpha 110, and both have x + y = 3; the tie goes to the higher
    // one, (3, 0).
    const auto f = frame_with(8, 8, {{{3, 0}, 111}, {{1, 2}, 255}, {{5, 5}, 200}, {{0, 1}, 110}, {{0, 0}, 50}});
    EXPECT_EQ(adjust::find_tip(f, 8, 8), (std::array<std::uint32_t, 2>{3, 0}));
}

TEST(FindTip, NoneWithoutAPixelAboveAlpha110) {
    EXPECT_FALSE(adjust::find_tip(frame_with(4, 4, {{{1, 1}, 110}, {{2, 2}, 0}}), 4, 4));
}

TEST(ContentBounds, HoldsEveryPixelAboveAlpha20) {
    // (9, 5) at alpha 20 and (0, 0) at alpha 3 fall out, so the box runs from (2, 1) to (7, 4)
    // inclusive.
    const auto f = frame_with(10, 6, {{{2, 4}, 21}, {{7, 1}, 255}, {{9, 5}, 20}, {{0, 0}, 3}});
    EXPECT_EQ(adjust::content_bounds(f, 10, 6), (adjust::Bounds{2, 1, 7, 4}));
    // A lone pixel at exactly alpha 20 leaves no content, so there are no bounds.
    EXPECT_FALSE(adjust::content_bounds(frame_with(3, 3, {{{1, 1}, 20}}), 3, 3));
}

}  // namespace

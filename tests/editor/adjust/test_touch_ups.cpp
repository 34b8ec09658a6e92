/*
 * Tests the outline, shadow, glow and under-compositing touch-ups on small pictures. picture turns
 * character rows into pixels through a legend, and rows_of turns them back, so expectations read
 * as drawings. The last test checks two rules for every touch-up: opaque art stays exactly as it
 * was, and a frame with nothing visible is left byte for byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/pixel.h"
#include "editor/adjust/touch_ups.h"
#include "support/cell_picture.h"

namespace {

using test_support::Legend;
using test_support::picture;
using test_support::rows_of;

constexpr std::uint32_t art = draw::rgba(230, 40, 60);
constexpr std::uint32_t ring = draw::rgba(20, 20, 24);
// 's' is black at alpha 110, so a shadow pixel reads as 's' only when it equals that colour
// exactly.
const Legend legend{{'#', art}, {'o', ring}, {'s', draw::rgba(0, 0, 0, 110)}};

TEST(Outline, PixelArtRadiusOneTakesTheFourNeighboursAndTwoAddsTheDiagonals) {
    // A single pixel in the middle of a 7 × 7 frame, so a radius-2 ring still fits inside.
    const std::vector<std::string_view> dot{".......", ".......", ".......", "...#...", ".......", ".......", "......."};
    auto one = picture(dot, legend);
    adjust::add_outline(one, 7, 7, 1.0f, ring, true);
    // Radius 1 gives the plus of the four neighbours. Radius 2 gives the diamond of cells at most
    // two steps away.
    EXPECT_EQ(rows_of(one, 7, legend), (std::vector<std::string>{".......", ".......", "...o...", "..o#o..", "...o...",
                                                                  ".......", "......."}));
    auto two = picture(dot, legend);
    adjust::add_outline(two, 7, 7, 2.0f, ring, true);
    EXPECT_EQ(rows_of(two, 7, legend), (std::vector<std::string>{".......", "...o...", "..ooo..", ".oo#oo.", "..ooo..",
                                                                  "...o...", "......."}));
}

TEST(Outline, SoftIsFullUpToTheRadiusAndFadesOverTheNextPixel) {
    auto f = picture({"#......"}, legend);
    // Along one row with radius 2, distances 1 and 2 are full ring colour, and distance 3 gets
    // weight 0.
    adjust::add_outline(f, 7, 1, 2.0f, ring, false);
    EXPECT_EQ(f[0], art);
    EXPECT_EQ(f[1], ring);
    EXPECT_EQ(f[2], ring);
    EXPECT_EQ(f[3], 0u);  // weight 1 + 2 − 3 = 0
    auto g = picture({"#......"}, legend);
    // With radius 1.5, pixel 2 lies at distance 2: weight 1 + 1.5 − 2 = 0.5, so alpha is 255 ×
    // 0.5, which rounds to 128.
    adjust::add_outline(g, 7, 1, 1.5f, ring, false);
    EXPECT_EQ(g[2], draw::rgba(20, 20, 24, 128));  // weight 0.5
}

TEST(Shadow, PixelArtMovesByRoundedSixTenthsOfTheThickness) {
    const std::vector<std::string_view> dot{"#...", "....", "....", "...."};
    auto thin = picture(dot, legend);
    // The shadow shifts right and down by the same whole number of cells, so at thickness 1 it
    // lands at (1, 1).
    adjust::add_shadow(thin, 4, 4, 1.0f, true);  // 0.6 rounds to 1
    EXPECT_EQ(rows_of(thin, 4, legend), (std::vector<std::string>{"#...", ".s..", "....", "...."}));
    auto thick = picture(dot, legend);
    adjust::add_shadow(thick, 4, 4, 3.0f, true);  // 1.8 rounds to 2
    EXPECT_EQ(rows_of(thick, 4, legend), (std::vector<std::string>{"#...", "....", "..s.", "...."}));
}

TEST(CompositeUnder, BlendsSeeThroughPixelsAndCapsTheMask) {
    // The four pixels are half-transparent white, fully zero, transparent with a stored colour,
    // and opaque art.
    std::vector<std::uint32_t> f{draw::rgba(255, 255, 255, 128), 0, draw::rgba(9, 9, 9, 0), art};
    const std::vector<float> mask{1.0f, 2.0f, 0.0f, 1.0f};
    adjust::composite_under(f, mask, draw::rgba(0, 0, 255, 255));
    // White at half alpha over blue: (128 / 255 of white, the rest blue), opaque.
    EXPECT_EQ(f[0], draw::rgba(128, 128, 255, 255));
    // A mask value of 2 acts like 1: plain opaque blue, not something stronger.
    EXPECT_EQ(f[1], draw::rgba(0, 0, 255, 255));
    EXPECT_EQ(f[2], draw::rgba(9, 9, 9, 0));  // mask 0: untouched
    // An opaque pixel hides the colour under it, so it stays as it was.
    EXPECT_EQ(f[3], art);
}

TEST(TouchUps, LeaveOpaqueArtAndEmptyFramesAsTheyAre) {
    const std::vector<std::string_view> shape{"........", "..##....", "..###...", "..####..", "........", "........"};
    // Kinds 0–4 are the pixel-art outline, soft outline, pixel-art shadow, soft shadow and glow,
    // each at a size that reaches past the shape.
    const auto apply = [](int kind, std::vector<std::uint32_t>& f) {
        switch (kind) {
            case 0: adjust::add_outline(f, 8, 6, 3.0f, ring, true); break;
            case 1: adjust::add_outline(f, 8, 6, 3.0f, ring, false); break;
            case 2: adjust::add_shadow(f, 8, 6, 3.0f, true); break;
            case 3: adjust::add_shadow(f, 8, 6, 3.0f, false); break;
            default: adjust::add_glow(f, 8, 6, 6.0f, ring); break;
        }
    };
    for (int kind = 0; kind < 5; ++kind) {
        const auto before = picture(shape, legend);
        auto f = before;
        apply(kind, f);
        for (std::size_t i = 0; i < f.size(); ++i) {
            // Only pixels that were art must be kept; the cells around them may change.
            if (before[i] == art) {
                EXPECT_EQ(f[i], art) << "kind " << kind << " pixel " << i;
            }
        }
        // Each touch-up must actually add something around this shape.
        EXPECT_NE(f, before) << "kind " << kind;

        // Every pixel has alpha 0 but a non-zero stored colour, so even that colour must survive.
        std::vector<std::uint32_t> empty(8 * 6, draw::rgba(5, 6, 7, 0));
        const auto untouched = empty;
        apply(kind, empty);
        EXPECT_EQ(empty, untouched) << "kind " << kind;
    }
}

}  // namespace

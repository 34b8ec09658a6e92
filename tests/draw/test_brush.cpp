/*
 * Checks draw::brush_stroke cell by cell on small frames, reading each result back through rows_of
 * pictures. The stroke helper makes a zeroed frame, paints once with erasing and the last flag
 * off, and returns the frame. Tests that need erasing or a frame that starts painted call
 * brush_stroke directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "draw/brush.h"
#include "draw/pixel.h"
#include "support/cell_picture.h"

namespace {

using test_support::rows_of;

constexpr std::uint32_t ink = draw::rgba(10, 20, 200);

// The defaults give a 9×5 canvas. A point such as (4.5, 2.5) is the centre of cell (4, 2), the
// canvas's middle cell.
std::vector<std::uint32_t> stroke(std::vector<raster::Point> points, float size, std::uint32_t colour = ink,
                                  bool mirror = false, std::uint32_t w = 9, std::uint32_t h = 5) {
    std::vector<std::uint32_t> f(std::size_t(w) * h, 0);
    draw::brush_stroke(f, w, h, points, size, colour, false, mirror, false);
    return f;
}

// A size of 2.6 about the centre of cell (4, 2) covers that cell and its four edge neighbours, but
// not the diagonal ones. Repeating the same point must give exactly the same frame as a single
// point.
TEST(BrushStroke, OnePointOrEqualPointsPaintADisc) {
    const auto one = stroke({{4.5f, 2.5f}}, 2.6f);
    EXPECT_EQ(rows_of(one, 9, {{'#', ink}}),
              (std::vector<std::string>{".........", "....#....", "...###...", "....#....", "........."}));
    EXPECT_EQ(stroke({{4.5f, 2.5f}, {4.5f, 2.5f}, {4.5f, 2.5f}}, 2.6f), one);
    // Below one cell the disc keeps a diameter of 1.
    const auto tiny = stroke({{4.5f, 2.5f}}, 0.2f);
    EXPECT_EQ(rows_of(tiny, 9, {{'#', ink}})[2], "....#....");
    EXPECT_EQ(std::count(tiny.begin(), tiny.end(), ink), 1);
}

// The first segment runs along row 2 and the later ones down column 4, so the stroke crosses
// itself at (4, 2). Every pixel must be either untouched or exactly the glaze, which means
// overlapping passes are not composited again.
TEST(BrushStroke, ASeeThroughColourDoesNotBuildUpWhereTheStrokeCrossesItself) {
    const std::uint32_t glaze = draw::rgba(255, 0, 0, 128);
    const auto f = stroke({{0, 2.5f}, {8, 2.5f}, {4.5f, 0}, {4.5f, 5}}, 1, glaze);
    for (const std::uint32_t p : f) EXPECT_TRUE(p == 0 || p == glaze) << std::hex << p;
    EXPECT_EQ(f[2 * 9 + 4], glaze);  // where the two strokes cross
}

TEST(BrushStroke, MirrorRepeatsAcrossTheCentreLine) {
    // On a width of 9, cell x mirrors to 8 − x, so cells 0 and 1 also paint cells 8 and 7.
    EXPECT_EQ(rows_of(stroke({{0, 0.5f}, {1.8f, 0.5f}}, 1, ink, true), 9, {{'#', ink}})[0], "##.....##");
}

TEST(BrushStroke, ErasingRemovesWhatTheStrokeCovers) {
    std::vector<std::uint32_t> f(4 * 3, ink);
    const std::vector<raster::Point> line{{0, 1.5f}, {4, 1.5f}};
    // The seventh argument is the erase flag: row 1 is cleared back to zero while the rows above
    // and below keep their ink.
    draw::brush_stroke(f, 4, 3, line, 1, ink, true, false, false);
    EXPECT_EQ(rows_of(f, 4, {{'#', ink}}), (std::vector<std::string>{"####", "....", "####"}));
}

TEST(BrushStroke, NoPointsDrawNothing) {
    std::vector<std::uint32_t> f(4, draw::rgba(1, 2, 3, 4));
    const auto before = f;
    // An empty point list leaves the frame as it was, even with a size of 5.
    draw::brush_stroke(f, 2, 2, {}, 5, ink, false, false, true);
    EXPECT_EQ(f, before);
}

}  // namespace

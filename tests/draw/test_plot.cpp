/*
 * Checks the cell-level plotting helpers. line_points is run over a table of end pairs, and each
 * result must match the exact ordered list of cells. plot_mirrored is called several times on one
 * 5×2 frame, where the mirror of column x is 4 − x.
 */
#include <gtest/gtest.h>

#include <vector>

#include "draw/plot.h"
#include "support/cell_picture.h"

namespace {

using draw::Cell;
using test_support::picture;
using test_support::rows_of;

// want lists every visited cell from the first end to the second, both ends included. name becomes
// the test's suffix.
struct LineCase {
    const char* name;
    Cell from, to;
    std::vector<Cell> want;
};

class LinePoints : public testing::TestWithParam<LineCase> {};

TEST_P(LinePoints, VisitsTheBresenhamCellsInOrder) {
    const LineCase& c = GetParam();
    EXPECT_EQ(draw::line_points(c.from.x, c.from.y, c.to.x, c.to.y), c.want);
}

// The last case places x at the very bottom of the int range. line_points must step through those
// values without wrapping.
INSTANTIATE_TEST_SUITE_P(
    Lines, LinePoints,
    testing::Values(LineCase{"SameCell", {2, 3}, {2, 3}, {{2, 3}}},
                    LineCase{"ShallowRight", {0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
                    LineCase{"ShallowLeftStartsAtTheFirstEnd", {3, 1}, {0, 0}, {{3, 1}, {2, 1}, {1, 0}, {0, 0}}},
                    LineCase{"SteepUp", {0, 0}, {1, -3}, {{0, 0}, {0, -1}, {1, -2}, {1, -3}}},
                    LineCase{"Diagonal", {0, 0}, {-2, 2}, {{0, 0}, {-1, 1}, {-2, 2}}},
                    LineCase{"FarEndsDoNotOverflow", {-2147483647 - 1, 0}, {-2147483647 + 1, 0},
                             {{-2147483647 - 1, 0}, {-2147483647, 0}, {-2147483647 + 1, 0}}}),
    [](const auto& info) { return info.param.name; });

TEST(PlotMirrored, WritesTheCellAndItsMirrorOnTheCanvasOnly) {
    std::vector<std::uint32_t> f(5 * 2, 0);
    // The arguments after the colour are the erase flag and then the mirror flag. Cell (0, 0) also
    // paints its mirror (4, 0).
    draw::plot_mirrored(f, 5, 2, 0, 0, test_support::opaque_white, false, true);
    // Column 2 mirrors onto itself, so the cell is painted once.
    draw::plot_mirrored(f, 5, 2, 2, 1, test_support::opaque_white, false, true);  // the middle column of 5
    // x = −1 is off the canvas, and so is its mirror at x = 5. Neither may be written.
    draw::plot_mirrored(f, 5, 2, -1, 1, test_support::opaque_white, false, true);  // mirrors to x = 5: off too
    // Row 7 is beyond the height of 2, so this call changes nothing.
    draw::plot_mirrored(f, 5, 2, 1, 7, test_support::opaque_white, false, false);
    EXPECT_EQ(rows_of(f, 5), (std::vector<std::string>{"#...#", "..#.."}));

    // Erasing (4, 0) without the mirror clears only that cell and leaves (0, 0) painted.
    draw::plot_mirrored(f, 5, 2, 4, 0, test_support::opaque_white, true, false);
    EXPECT_EQ(rows_of(f, 5), (std::vector<std::string>{"#....", "..#.."}));
}

}  // namespace

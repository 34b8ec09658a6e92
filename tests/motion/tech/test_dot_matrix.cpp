#include <gtest/gtest.h>

#include <vector>

#include "motion/tech/designs.h"
#include "motion/tech/dot_matrix.h"
#include "tech_lab_frames.h"

namespace {

using raster::Point;
using sig_test::draw;
using sig_test::Frame;
using tech_test::room;

TEST(DotMatrix, DotGridAndDiagonalSelection) {
    const std::vector<Point> grid = tech::dot_grid_points(0, 13);
    ASSERT_EQ(grid.size(), 273u);
    EXPECT_FLOAT_EQ(grid[0].x, 0.02f);
    EXPECT_FLOAT_EQ(grid[0].y, 0.04f);
    // Column by column: the 22nd point starts the second column.
    EXPECT_FLOAT_EQ(grid[21].x, 0.07f);
    EXPECT_FLOAT_EQ(grid[21].y, 0.04f);
    EXPECT_NEAR(grid.back().x + grid.back().y, 1.66f, 1e-5f);

    EXPECT_TRUE(tech::dots_on_diagonal(grid, -0.4f).empty());
    EXPECT_TRUE(tech::dots_on_diagonal(grid, -0.03f).empty());
    EXPECT_TRUE(tech::dots_on_diagonal(grid, 1.75f).empty());
    const std::vector<Point> first = tech::dots_on_diagonal(grid, 0.0f);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FLOAT_EQ(first[0].x, 0.02f);
    // a = 0.46: x + y within (0.38, 0.54), i.e. the diagonals 0.41, 0.46 and 0.51.
    const std::vector<Point> band = tech::dots_on_diagonal(grid, 0.46f);
    EXPECT_EQ(band.size(), 8u + 9u + 10u);
    for (std::size_t i = 1; i < band.size(); ++i) EXPECT_LE(band[i - 1].x, band[i].x);
}

TEST(DotMatrix, PrintHeadSweepsOnlyInsideItsWindow) {
    const Frame idle = draw(tech::draw_dot_matrix, room, 0.0f);
    // The head is the only moving layer: before it reaches the first dot and
    // after it leaves the last, the frame is the idle one.
    for (const float t : {0.17f, 0.975f, 0.999f}) EXPECT_EQ(draw(tech::draw_dot_matrix, room, t).bytes(), idle.bytes()) << t;
    EXPECT_NE(draw(tech::draw_dot_matrix, room, 0.18f).bytes(), idle.bytes());

    // The dot at (0.12, 0.34) has x + y = 0.46, under the head at t = 0.86 / 2.2.
    const Point dot{0.12f, 0.34f};
    const auto grey = idle.at(dot);
    EXPECT_NEAR(grey[0], 0x6E, 6);
    EXPECT_NEAR(grey[2], 0x5C, 6);
    const auto amber = draw(tech::draw_dot_matrix, room, 0.86f / 2.2f).at(dot);
    EXPECT_GT(amber[0], 240);
    EXPECT_NEAR(amber[1], 0xAA, 8);
    EXPECT_LT(amber[2], 60);
    // A grid dot beyond the arrow's right edge is clipped away.
    EXPECT_EQ(idle.at({0.57f, 0.04f})[3], 0);
}

}  // namespace

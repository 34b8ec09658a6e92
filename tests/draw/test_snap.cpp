/*
 * Checks draw::snap_drag. Without square the end moves onto the nearest axis or diagonal, and the
 * drag length stays the same: (10, 4) becomes √116 ≈ 10.7703 along x. With square both offsets
 * take the longer side's length and keep their own signs, and a zero offset counts as positive.
 */
#include <gtest/gtest.h>

#include "draw/snap.h"

namespace {

struct SnapCase {
    const char* name;
    bool square;
    raster::Point start, end, want;
};

class SnapDrag : public testing::TestWithParam<SnapCase> {};

TEST_P(SnapDrag, ConstrainsTheEnd) {
    const SnapCase& c = GetParam();
    const raster::Point got = draw::snap_drag(c.square, c.start, c.end);
    EXPECT_NEAR(got.x, c.want.x, 1e-3f);
    EXPECT_NEAR(got.y, c.want.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, SnapDrag,
    testing::Values(SnapCase{"LineToTheNearestAxis", false, {1, 1}, {11, 5}, {1 + 10.7703f, 1}},
                    SnapCase{"LineToTheDiagonal", false, {0, 0}, {-5, 4}, {-4.5277f, 4.5277f}},
                    SnapCase{"SquareTakesTheLongerSide", true, {2, 2}, {-1, 7}, {-3, 7}},
                    SnapCase{"SquareExtendsAZeroSidePositively", true, {0, 0}, {0, -3}, {3, -3}},
                    SnapCase{"SquareOfNoDrag", true, {4, 4}, {4, 4}, {4, 4}}),
    [](const auto& info) { return info.param.name; });

}  // namespace

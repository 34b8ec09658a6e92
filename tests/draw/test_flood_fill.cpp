#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "draw/flood_fill.h"
#include "draw/pixel.h"
#include "support/cell_picture.h"

namespace {

using test_support::Legend;
using test_support::picture;
using test_support::rows_of;

constexpr std::uint32_t red = draw::rgba(255, 0, 0);
constexpr std::uint32_t wall = draw::rgba(0, 0, 0);
const Legend legend{{'r', red}, {'#', wall}, {'h', draw::rgba(90, 80, 70, 0)}, {'w', draw::rgba(255, 255, 255)}};

TEST(FloodFill, ToleranceZeroFillsConnectedTransparentPixelsWhateverTheirHiddenColour) {
    auto f = picture({"h.#..", ".h#..", "##...", "....."}, legend);
    draw::flood_fill(f, 5, 4, 0, 0, red, 0);
    // The walls stop it, and a diagonal gap is no way through.
    EXPECT_EQ(rows_of(f, 5, legend), (std::vector<std::string>{"rr#..", "rr#..", "##...", "....."}));
}

TEST(FloodFill, AColourEqualToTheReferenceEndsAfterOnePass) {
    auto f = picture({"ww#", "w##"}, legend);
    const auto before = f;
    draw::flood_fill(f, 3, 2, 0, 0, draw::rgba(255, 255, 255), 96);
    EXPECT_EQ(f, before);
}

TEST(FloodFill, AboveToleranceZeroTheFillReachesUnderTheBorder) {
    // A white block: the fill recolours it and grows one pixel into the
    // transparent surroundings (they differ by 1020), but not diagonally.
    auto f = picture({".....", ".www.", ".www.", ".www.", "....."}, legend);
    draw::flood_fill(f, 5, 5, 2, 2, red, 96);
    EXPECT_EQ(rows_of(f, 5, legend), (std::vector<std::string>{".rrr.", "rrrrr", "rrrrr", "rrrrr", ".rrr."}));
}

TEST(FloodFill, OpaqueBorderStaysAndSeeThroughBorderGetsTheColourBeneath) {
    const std::uint32_t soft_ink = draw::rgba(0, 0, 0, 128);
    auto f = picture({"..s#.", "..s#."}, {{'s', soft_ink}, {'#', wall}});
    draw::flood_fill(f, 5, 2, 0, 0, red, 96);
    EXPECT_EQ(f[0], red);
    EXPECT_EQ(f[2], draw::rgba(127, 0, 0, 255));  // black at half alpha over red
    EXPECT_EQ(f[3], wall);
    EXPECT_EQ(f[4], 0u);  // beyond the wall

    // Without tolerance the soft edge is left as it is.
    auto g = picture({"..s#."}, {{'s', soft_ink}, {'#', wall}});
    draw::flood_fill(g, 5, 1, 0, 0, red, 0);
    EXPECT_EQ(g[2], soft_ink);
}

TEST(FloodFill, TheMirroredFillSkipsACellTheFirstCoveredAndLeavesTheBlockBesideIt) {
    // One open area across the mirror line, a dark-red block at its right
    // end. The mirror cell of the click lies in the area the first fill
    // paints red; filled again from that red, tolerance 96 would take the
    // block (75 away from red) as well.
    const Legend colours{{'d', draw::rgba(180, 0, 0)}, {'r', red}};
    auto f = picture({"......dd", "......dd", "........"}, colours);
    draw::mirrored_flood_fill(f, 8, 3, 1, 2, red, 96);
    EXPECT_EQ(rows_of(f, 8, colours), (std::vector<std::string>{"rrrrrrdd", "rrrrrrdd", "rrrrrrrr"}));
}

TEST(FloodFill, TheMirroredFillStartsFromItsCellsOwnColourAndStaysOutOfTheFirstFill) {
    // The click is in the transparent pair; its mirror cell is in the white
    // run on the right, whose colour the mirrored fill compares with. It
    // fills that run but does not pass through the freshly filled pair (75
    // from white) to the white pixel at the far left.
    const std::uint32_t grey = draw::rgba(230, 230, 230);
    const Legend colours{{'w', draw::rgba(255, 255, 255)}, {'#', wall}, {'g', grey}};
    auto f = picture({"w..www", "######"}, colours);
    draw::mirrored_flood_fill(f, 6, 2, 1, 0, grey, 96);
    EXPECT_EQ(rows_of(f, 6, colours), (std::vector<std::string>{"wggggg", "######"}));

    // Without tolerance, two walled halves each take the fill.
    auto g = picture({"..#w..", "..#w.."}, colours);
    draw::mirrored_flood_fill(g, 6, 2, 0, 1, grey, 0);
    EXPECT_EQ(rows_of(g, 6, colours), (std::vector<std::string>{"gg#wgg", "gg#wgg"}));
}

TEST(FloodFill, AStartOffTheCanvasDoesNothing) {
    auto f = picture({"..", ".."}, legend);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
        draw::flood_fill(f, 2, 2, x, y, red, 1020);
        EXPECT_EQ(f, std::vector<std::uint32_t>(4, 0)) << x << ", " << y;
    }
}

TEST(FloodFill, FillsALargeCanvasWithoutRecursion) {
    std::vector<std::uint32_t> f(256 * 256, 0);
    draw::flood_fill(f, 256, 256, 128, 128, red, 0);
    EXPECT_EQ(std::count(f.begin(), f.end(), red), 256 * 256);
}

}  // namespace

/*
 * Checks adjust::recolor on one-pixel frames. A parameter table gives each operation an input
 * colour and the exact expected output. A separate loop checks that a fully transparent pixel
 * keeps its stored colour under every operation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "draw/pixel.h"
#include "editor/adjust/recolor.h"

namespace {

using adjust::RecolorOp;
using draw::rgba;

struct RecolorCase {
    const char* name;
    RecolorOp op;
    std::uint32_t before, after;
};

class Recolor : public testing::TestWithParam<RecolorCase> {};

TEST_P(Recolor, ChangesTheColourAndKeepsAlpha) {
    const RecolorCase& c = GetParam();
    std::vector<std::uint32_t> f{c.before};
    adjust::recolor(f, c.op);
    EXPECT_EQ(f[0], c.after) << std::hex << f[0];
}

INSTANTIATE_TEST_SUITE_P(
    Operations, Recolor,
    testing::Values(RecolorCase{"LighterMovesAFifthToWhite", RecolorOp::Lighter, rgba(0, 255, 100), rgba(51, 255, 131)},
                    RecolorCase{"DarkerMovesAFifthToBlack", RecolorOp::Darker, rgba(255, 0, 3, 9), rgba(204, 0, 2, 9)},
                    RecolorCase{"GrayOfRed", RecolorOp::Gray, rgba(255, 0, 0), rgba(76, 76, 76)},
                    RecolorCase{"GrayOfAMix", RecolorOp::Gray, rgba(10, 200, 255, 40), rgba(149, 149, 149, 40)},
                    RecolorCase{"InvertKeepsAlpha", RecolorOp::Invert, rgba(10, 200, 255, 77), rgba(245, 55, 0, 77)},
                    RecolorCase{"HueUpTurnsRedToOrange", RecolorOp::HueUp, rgba(255, 0, 0), rgba(255, 128, 0)},
                    RecolorCase{"HueDownTurnsRedToRose", RecolorOp::HueDown, rgba(255, 0, 0), rgba(255, 0, 128)},
                    RecolorCase{"HueUpTurnsGreenToSpring", RecolorOp::HueUp, rgba(0, 255, 0), rgba(0, 255, 128)},
                    RecolorCase{"HueKeepsBlack", RecolorOp::HueUp, rgba(0, 0, 0), rgba(0, 0, 0)},
                    RecolorCase{"HueKeepsWhite", RecolorOp::HueDown, rgba(255, 255, 255), rgba(255, 255, 255)},
                    RecolorCase{"HueKeepsGrey", RecolorOp::HueUp, rgba(97, 97, 97, 3), rgba(97, 97, 97, 3)}),
    [](const auto& info) { return info.param.name; });

TEST(Recolor, TransparentPixelsKeepTheirStoredColourInEveryMode) {
    // Casts the integers 0 to 5 to RecolorOp, so each of the six listed operations is covered
    // without naming them.
    for (int op = 0; op <= 5; ++op) {
        std::vector<std::uint32_t> f{rgba(12, 34, 56, 0)};
        adjust::recolor(f, RecolorOp(op));
        EXPECT_EQ(f[0], rgba(12, 34, 56, 0)) << "operation " << op;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include "draw/pixel.h"
#include "editor/adjust/recolor.h"

namespace {

using adjust::RecolorOp;
using draw::pixel;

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
    testing::Values(RecolorCase{"LighterMovesAFifthToWhite", RecolorOp::Lighter, pixel(0, 255, 100), pixel(51, 255, 131)},
                    RecolorCase{"DarkerMovesAFifthToBlack", RecolorOp::Darker, pixel(255, 0, 3, 9), pixel(204, 0, 2, 9)},
                    RecolorCase{"GrayOfRed", RecolorOp::Gray, pixel(255, 0, 0), pixel(76, 76, 76)},
                    RecolorCase{"GrayOfAMix", RecolorOp::Gray, pixel(10, 200, 255, 40), pixel(149, 149, 149, 40)},
                    RecolorCase{"InvertKeepsAlpha", RecolorOp::Invert, pixel(10, 200, 255, 77), pixel(245, 55, 0, 77)},
                    RecolorCase{"HueUpTurnsRedToOrange", RecolorOp::HueUp, pixel(255, 0, 0), pixel(255, 128, 0)},
                    RecolorCase{"HueDownTurnsRedToRose", RecolorOp::HueDown, pixel(255, 0, 0), pixel(255, 0, 128)},
                    RecolorCase{"HueUpTurnsGreenToSpring", RecolorOp::HueUp, pixel(0, 255, 0), pixel(0, 255, 128)},
                    RecolorCase{"HueKeepsBlack", RecolorOp::HueUp, pixel(0, 0, 0), pixel(0, 0, 0)},
                    RecolorCase{"HueKeepsWhite", RecolorOp::HueDown, pixel(255, 255, 255), pixel(255, 255, 255)},
                    RecolorCase{"HueKeepsGrey", RecolorOp::HueUp, pixel(97, 97, 97, 3), pixel(97, 97, 97, 3)}),
    [](const auto& info) { return info.param.name; });

TEST(Recolor, TransparentPixelsKeepTheirStoredColourInEveryMode) {
    for (int op = 0; op <= 5; ++op) {
        std::vector<std::uint32_t> f{pixel(12, 34, 56, 0)};
        adjust::recolor(f, RecolorOp(op));
        EXPECT_EQ(f[0], pixel(12, 34, 56, 0)) << "operation " << op;
    }
}

}  // namespace

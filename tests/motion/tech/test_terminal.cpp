#include <gtest/gtest.h>

#include <array>

#include "motion/tech/designs.h"
#include "tech_lab_frames.h"

namespace {

using sig_test::draw;
using sig_test::Frame;
using tech_test::room;

bool is_phosphor(const std::array<int, 4>& c) { return c[1] > 200 && c[0] < 140 && c[2] < 160; }

TEST(Terminal, TypesTenBlocksAndTheCursorWalksAlong) {
    // Block centres and the cursor bar's centre in cells 0, 1, 9 and 10.
    const raster::Point block1{0.194f, 0.4125f}, block9{0.314f, 0.5025f};
    const raster::Point cursor0{0.155f, 0.4325f}, cursor10{0.155f, 0.6125f};

    const Frame start = draw(tech::draw_terminal, room, 0.0f);
    EXPECT_TRUE(is_phosphor(start.at(cursor0)));
    EXPECT_FALSE(is_phosphor(start.at(block1)));

    const Frame half = draw(tech::draw_terminal, room, 0.5f);  // eight blocks, cursor hidden
    EXPECT_TRUE(is_phosphor(half.at(block1)));
    EXPECT_FALSE(is_phosphor(half.at(block9)));
    EXPECT_FALSE(is_phosphor(half.at({0.275f, 0.5125f})));  // cell 8's cursor bar: blinked off

    const Frame full = draw(tech::draw_terminal, room, 0.7f);
    EXPECT_TRUE(is_phosphor(full.at(block9)));
    EXPECT_TRUE(is_phosphor(full.at(cursor10)));
}

}  // namespace

/*
 * Checks the emblem-style built-in drawings, one kind per test, by calling each table row's own
 * draw function on a grid of the row's size. drawn passes t = i / frames along with the index.
 * visible gathers every cell with nonzero alpha, so a test can compare one colour's cells with
 * everything drawn. Most checks pin exact cells and colours at chosen frames.
 */
#include <gtest/gtest.h>

#include <set>

#include "anim/builtin_render.h"
#include "anim/builtin_table.h"
#include "anim/emblem_drawings.h"
#include "anim/grid_paint.h"
#include "grid_support.h"

namespace {

using anim::PixelGrid;
using anim_test::Cells;
using config::Anim;
using config::Rgba;

PixelGrid drawn(Anim kind, std::uint32_t i) {
    const anim::BuiltinKind& row = anim::builtin_kind(kind);
    PixelGrid g(row.w, row.h);
    row.draw(g, static_cast<float>(i) / static_cast<float>(row.frames), i);
    return g;
}

Cells visible(const PixelGrid& g) {
    Cells out;
    for (std::int32_t y = 0; y < g.h; ++y)
        for (std::int32_t x = 0; x < g.w; ++x)
            if (g.at(x, y).a != 0) out.insert({x, y});
    return out;
}

TEST(Spinner, HeadStartsStraightUpWithATrail) {
    const PixelGrid g = drawn(Anim::Spinner, 0);
    EXPECT_EQ(anim_test::cells_of(g, {235, 250, 255, 255}), (Cells{{8, 2}, {9, 2}, {8, 3}, {9, 3}}));
    EXPECT_EQ(g.at(4, 4), (Rgba{150, 200, 255, 255})) << "dot 7, up-left of the head, is one frame old";
    // Eight frames take the head once round: frame 2's head is right of centre.
    const PixelGrid f2 = drawn(Anim::Spinner, 2);
    const Cells head2 = anim_test::cells_of(f2, {235, 250, 255, 255});
    ASSERT_EQ(head2.size(), 4u);
    // The first of the four head cells in frame 2 must lie right of column 11.
    EXPECT_GT(head2.begin()->first, 11);
}

TEST(Coin, FacesTheViewerThenTurnsEdgeOn) {
    EXPECT_EQ(drawn(Anim::Coin, 0).at(8, 9), (Rgba{225, 160, 25, 255})) << "the slot at the centre";
    // Coin has 12 frames, so frame 6 is t = 0.5.
    const PixelGrid edge = drawn(Anim::Coin, 6);  // t = 0.5
    const Cells thin = anim_test::cells_of(edge, {205, 140, 20, 255});
    // Edge-on, every visible cell is the edge colour and sits in column 7 or 8.
    EXPECT_EQ(thin, visible(edge));
    ASSERT_FALSE(thin.empty());
    for (const auto& [x, y] : thin) EXPECT_TRUE(x == 7 || x == 8) << x;
}

TEST(Heartbeat, DoubleBeatThenRest) {
    for (std::uint32_t i = 0; i < 16; ++i) {
        const PixelGrid g = drawn(Anim::Heartbeat, i);
        // In the 16-frame loop, frames 0, 1, 4 and 5 show the big heart, giving two beats and then
        // a rest.
        const bool big = i == 0 || i == 1 || i == 4 || i == 5;
        // Each heart's highlight sits one cell into its second row.
        EXPECT_EQ(g.at(2, 2), (big ? anim::ascii_highlight : Rgba{0, 0, 0, 0})) << i;
        EXPECT_EQ(g.at(3, 3), (big ? Rgba{255, 50, 80, 255} : anim::ascii_highlight)) << i;
        EXPECT_EQ(g.at(1, 3).a != 0, big) << i;  // the big heart's left edge
    }
}

TEST(Ghost, DomeAndGazeAtTheTwoHalves) {
    const PixelGrid start = drawn(Anim::Ghost, 0);  // bob 0
    Cells top_row;
    for (std::int32_t x = 0; x < start.w; ++x)
        if (start.at(x, 2).a != 0) top_row.insert({x, 2});
    // At bob 0 the dome's top row spans x = 4 to 9 on row 2, and row 1 stays empty.
    EXPECT_EQ(top_row, (Cells{{4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}}));
    for (std::int32_t x = 0; x < start.w; ++x) EXPECT_EQ(start.at(x, 1).a, 0);
    const Rgba glint{120, 140, 255, 255};
    // The glint colour marks one pixel per eye, so its cells track both gaze and bob.
    EXPECT_EQ(anim_test::cells_of(start, glint), (Cells{{4, 6}, {8, 6}}));
    // At t = 0.5 round(sin π) is 0 again; the eyes look right.
    EXPECT_EQ(anim_test::cells_of(drawn(Anim::Ghost, 8), glint), (Cells{{5, 6}, {9, 6}}));
    // A quarter loop in, the ghost has bobbed one row up.
    EXPECT_EQ(anim_test::cells_of(drawn(Anim::Ghost, 4), glint), (Cells{{4, 7}, {8, 7}}));
}

TEST(Slime, SquashesAndStretches) {
    std::set<std::size_t> widths, heights;
    for (std::uint32_t i = 0; i < 12; ++i) {
        const Cells cells = visible(drawn(Anim::Slime, i));
        std::int32_t left = 99, right = -1, top = 99;
        for (const auto& [x, y] : cells) {
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            EXPECT_LE(y, 11) << "stands on row 12";
        }
        widths.insert(std::size_t(right - left));
        heights.insert(std::size_t(12 - top));
    }
    // At least three distinct widths and three distinct heights over 12 frames mean the body
    // changes shape, not just position.
    EXPECT_GE(widths.size(), 3u);
    EXPECT_GE(heights.size(), 3u);
}

TEST(Hourglass, SandRunsFromTheUpperBulbToTheLower) {
    const Rgba sand{245, 200, 90, 255};
    const PixelGrid start = drawn(Anim::Hourglass, 0);
    const Cells at_start = anim_test::cells_of(start, sand);
    // Frame 0 holds all 34 sand cells above the neck.
    EXPECT_EQ(at_start.size(), 34u);
    for (const auto& [x, y] : at_start) EXPECT_LE(y, 7) << "all sand above the neck, no stream";

    // Halfway: 17 cells each, and the stream on rows 9 and 11 (row 7 is
    // already sand).
    Cells want;
    // Upper bulb, 17 cells: one at the neck on row 7, rows of 3, 5 and 7 above it, and one at (6,
    // 3).
    want.insert({6, 7});
    for (std::int32_t x = 5; x <= 7; ++x) want.insert({x, 6});
    for (std::int32_t x = 4; x <= 8; ++x) want.insert({x, 5});
    for (std::int32_t x = 3; x <= 9; ++x) want.insert({x, 4});
    want.insert({6, 3});
    // Lower bulb, 17 cells: nine on row 14 and eight on row 13.
    for (std::int32_t x = 2; x <= 10; ++x) want.insert({x, 14});
    for (std::int32_t x = 2; x <= 9; ++x) want.insert({x, 13});
    want.insert({6, 9});
    want.insert({6, 11});
    EXPECT_EQ(anim_test::cells_of(drawn(Anim::Hourglass, 10), sand), want);

    // Odd frames run the stream on the other rows.
    const Cells odd = anim_test::cells_of(drawn(Anim::Hourglass, 11), sand);
    EXPECT_TRUE(odd.count({6, 10}));
    EXPECT_FALSE(odd.count({6, 9}));
}

TEST(StarSpin, HardEdgedStarWithAPaleCore) {
    const PixelGrid g = drawn(Anim::StarSpin, 0);
    const Cells outer = anim_test::cells_of(g, {255, 205, 30, 255});
    const Cells core = anim_test::cells_of(g, {255, 245, 160, 255});
    EXPECT_EQ(outer.size() + core.size(), visible(g).size()) << "no blended edge pixels";
    EXPECT_TRUE(core.count({8, 9}));
    EXPECT_TRUE(core.count({9, 9}));
    // The top point: narrow at the top, symmetric about x = 9.
    EXPECT_EQ(visible(g).count({8, 2}) + visible(g).count({9, 2}), 2u);
    for (std::int32_t x = 0; x < g.w; ++x) EXPECT_EQ(g.at(x, 1).a, 0);
}

TEST(Radar, BlipFlashesAsTheBeamPasses) {
    // Radar has 24 frames: frame 21 is t = 0.875, and frame 9 is twelve frames later, wrapping
    // past the end of the loop.
    EXPECT_EQ(drawn(Anim::Radar, 21).at(12, 5), (Rgba{220, 255, 220, 255}));  // t = 0.875
    // Half a loop later it has faded into the screen.
    const Rgba later = drawn(Anim::Radar, 9).at(12, 5);
    // Either of two dim greens is accepted for the faded blip.
    EXPECT_TRUE(later == (Rgba{0, 38, 16, 255}) || later == (Rgba{0, 95, 40, 255}));
    // Outside the bezel nothing is drawn.
    const PixelGrid g = drawn(Anim::Radar, 0);
    EXPECT_EQ(g.at(0, 0).a, 0);
    EXPECT_EQ(g.at(9, 1), (Rgba{70, 230, 110, 255}));
}

TEST(Clock, HandsTurn) {
    const Rgba minute{225, 40, 50, 255};
    // Hand points sit on pixel corners around the centre, so a straight hand
    // rounds onto two neighbouring columns (or rows).
    const PixelGrid noon = drawn(Anim::Clock, 0);
    const Cells up = anim_test::cells_of(noon, minute);
    // At noon the minute hand lies in columns 7 and 8 and never below row 8.
    EXPECT_TRUE(up.count({8, 3})) << "the tip, five pixels up, over the twelve o'clock mark";
    for (const auto& [x, y] : up) {
        EXPECT_TRUE(x == 7 || x == 8) << x;
        EXPECT_LE(y, 8);
    }
    // Clock has 12 frames, so frame 3 is t = 0.25.
    const PixelGrid quarter = drawn(Anim::Clock, 3);  // t = 0.25: pointing right
    const Cells right = anim_test::cells_of(quarter, minute);
    EXPECT_TRUE(right.count({12, 7}) || right.count({12, 8}));
    for (const auto& [x, y] : right) {
        EXPECT_TRUE(y == 7 || y == 8) << y;
        EXPECT_GE(x, 7);
    }
    // At noon, (12, 8), a cell the hand may cover at t = 0.25, shows the dark dial colour instead
    // of the hand's red.
    EXPECT_EQ(noon.at(12, 8), (Rgba{60, 60, 80, 255}));
}

TEST(Rocket, ExhaustFlickersInLength) {
    const std::int32_t want[] = {5, 4, 4, 5, 5, 5, 4, 3};
    for (std::uint32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(anim::rocket_flame_length(i), want[i]) << i;
        const PixelGrid g = drawn(Anim::Rocket, i);
        // Flame cell j sits on the diagonal at (11 + j, 11 + j) and is lit exactly when j is below
        // the length; frame 7's length of 3 lights (11, 11) to (13, 13).
        for (std::int32_t j = 0; j < 7; ++j) EXPECT_EQ(g.at(11 + j, 11 + j).a != 0, j < want[i]) << i << " " << j;
    }
}

TEST(Fireball, BallTopLeftTailDownRight) {
    for (std::uint32_t i = 0; i < 10; ++i) {
        const PixelGrid g = drawn(Anim::Fireball, i);
        EXPECT_EQ(g.at(5, 5), (Rgba{255, 255, 210, 255})) << "the centre is the ramp's hottest end";
        // Every visible cell has x + y ≥ 3, so the corner cells with x + y ≤ 2 stay empty in all
        // ten frames.
        for (const auto& [x, y] : visible(g)) EXPECT_GE(x + y, 3) << "nothing up-left of the ball";
        EXPECT_NE(g.at(10, 10).a, 0) << "the tail";
    }
    EXPECT_NE(drawn(Anim::Fireball, 0).pixels, drawn(Anim::Fireball, 1).pixels);
}

TEST(Sword, ShineRunsDownTheBlade) {
    // s = 28t − 5: at frame 9 (t = 0.5) the shine is on k = 9.
    const PixelGrid g = drawn(Anim::Sword, 9);
    // At frame 9 the shine is pure white at (10, 10), while the tip at (1, 1) has the same colour
    // in frames 9 and 0.
    EXPECT_EQ(g.at(10, 10), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(g.at(1, 1), (Rgba{225, 230, 240, 255}));
    EXPECT_EQ(g.at(12, 12), (Rgba{235, 185, 45, 255}));  // the guard crosses the blade's line
    EXPECT_EQ(drawn(Anim::Sword, 0).at(1, 1), (Rgba{225, 230, 240, 255}));
}

}  // namespace

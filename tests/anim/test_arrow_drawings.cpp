/*
 * Checks the arrow-based animation drawers by painting single frames into small PixelGrids and
 * comparing chosen pixels, cell sets or whole grids with fixed values. arrow_cells paints the bare
 * arrow template and collects the cells it covers, so later tests can tell what lies on or off the
 * arrow. drawn runs a draw function for frame i of a loop. The Matrix and Glitch tests go through
 * build_frames with the kind's table row instead, so they check the frames the pipeline produces.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "anim/arrow_drawings.h"
#include "anim/arrow_template.h"
#include "anim/builtin_render.h"
#include "anim/builtin_table.h"
#include "anim/grid_paint.h"
#include "grid_support.h"

namespace {

using anim::PixelGrid;
using anim_test::Cells;
using config::Anim;
using config::Rgba;

// The cells the arrow template covers when painted at (dx, dy).
Cells arrow_cells(std::int32_t w, std::int32_t h, std::int32_t dx, std::int32_t dy) {
    // Both colours passed here are arbitrary: the grid starts transparent and only alpha is read
    // afterwards, so any pixel with nonzero alpha counts as covered by the template, whatever
    // colour it got.
    PixelGrid g(w, h);
    anim::paint_arrow(g, dx, dy, {1, 1, 1, 255}, [](std::int32_t, std::int32_t) { return Rgba{2, 2, 2, 255}; });
    Cells out;
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x)
            if (g.at(x, y).a != 0) out.insert({x, y});
    return out;
}

// Passes the loop position t = i / frames along with the raw index, so a draw function can use
// either; for example, i = 6 of 24 gives t = 0.25.
PixelGrid drawn(void (*draw)(PixelGrid&, float, std::uint32_t), std::int32_t w, std::int32_t h, std::uint32_t i,
                std::uint32_t frames) {
    PixelGrid g(w, h);
    draw(g, static_cast<float>(i) / static_cast<float>(frames), i);
    return g;
}

TEST(ArrowTemplate, TipOnOneOneAndSeventeenRows) {
    const Cells cells = arrow_cells(14, 20, 1, 1);
    EXPECT_TRUE(cells.count({1, 1}));
    EXPECT_FALSE(cells.count({2, 1}));
    EXPECT_TRUE(cells.count({11, 11}));  // the crossbar's right end
    // Drawn from (1, 1), the whole template stays within rows 1 to 17 and columns up to 11, which
    // leaves the last two rows and columns of the 14 × 20 grid free.
    for (const auto& [x, y] : cells) {
        EXPECT_GE(y, 1);
        EXPECT_LE(y, 17);
        EXPECT_LE(x, 11);
    }
}

TEST(Rainbow, FirstFrameHueFollowsTheDiagonal) {
    const PixelGrid g = drawn(anim::draw_rainbow, 14, 20, 0, 24);
    // Hue frac(0.35), sector 2: green full, red at the 0.19999999 floor.
    const Rgba p = g.at(2, 3);
    EXPECT_EQ(p.g, 255);
    EXPECT_EQ(p.r, 50);
    EXPECT_GT(p.b, p.r);
    EXPECT_EQ(g.at(1, 1), anim::outline_color);
    // Bands move: the same pixel differs a quarter of a loop later.
    EXPECT_NE(drawn(anim::draw_rainbow, 14, 20, 6, 24).at(2, 3), p);
}

TEST(Inferno, EmbersOnlyRightOfTheSlope) {
    const Cells arrow = arrow_cells(14, 20, 1, 1);
    const PixelGrid f1 = drawn(anim::draw_inferno, 14, 20, 1, 16);
    // Frame 1 of 16 must put an ember at (4, 2), a cell the arrow does not cover, so embers are
    // drawn beside the arrow and not only on it.
    EXPECT_NE(f1.at(4, 2).a, 0) << "an ember right of the tip";
    EXPECT_FALSE(arrow.count({4, 2}));
    // In frame 0 both embers that may show fall on the arrow: nothing outside it.
    const PixelGrid f0 = drawn(anim::draw_inferno, 14, 20, 0, 16);
    for (std::int32_t y = 0; y < 20; ++y)
        for (std::int32_t x = 0; x < 14; ++x) {
            if (!arrow.count({x, y})) {
                EXPECT_EQ(f0.at(x, y).a, 0) << x << "," << y;
            }
        }
}

TEST(Matrix, DropHeadsOfTheFirstTwoFrames) {
    const std::vector<PixelGrid> frames = anim::build_frames(anim::builtin_kind(Anim::Matrix));
    const Rgba head{210, 255, 210, 255};
    // cells_of matches the head colour exactly, so these sets hold only the drop heads, pinning
    // where each one is in frames 0 and 1.
    EXPECT_EQ(anim_test::cells_of(frames[0], head), (Cells{{2, 10}, {5, 10}, {6, 10}, {7, 15}}));
    EXPECT_EQ(anim_test::cells_of(frames[1], head), (Cells{{4, 6}, {2, 11}, {6, 11}, {5, 12}}));
    // 17 frames bring every drop back: frame 16 steps into frame 0.
    EXPECT_NE(frames[16].pixels, frames[0].pixels);
}

TEST(Glitch, TearsOfTheLoop) {
    // glitch_tear returns an empty optional for the six clean frames and a tear for the other ten;
    // together the two lists cover indices 0 to 15.
    for (std::uint32_t i : {3u, 6u, 9u, 10u, 11u, 12u}) EXPECT_FALSE(anim::glitch_tear(i)) << i;
    for (std::uint32_t i : {0u, 1u, 2u, 4u, 5u, 7u, 8u, 13u, 14u, 15u}) EXPECT_TRUE(anim::glitch_tear(i)) << i;
    const auto f0 = anim::glitch_tear(0);
    ASSERT_TRUE(f0);
    // A shift of −2 means the band's pixels come from two columns to the right, which the pixel
    // check in the next test traces.
    EXPECT_EQ(f0->ghost_offset, 1);
    EXPECT_EQ(f0->band_top, 14);
    EXPECT_EQ(f0->band_rows, 3);  // rows 14 … 16
    EXPECT_EQ(f0->shift, -2);
    EXPECT_EQ(anim::glitch_tear(4)->band_top, 14);
    EXPECT_EQ(anim::glitch_tear(4)->band_rows, 4);
    EXPECT_EQ(anim::glitch_tear(7)->ghost_offset, 2);
    EXPECT_EQ(anim::glitch_tear(8)->ghost_offset, 2);
}

TEST(Glitch, CleanFramesShowTheArrowAndTornOnesShiftIt) {
    const std::vector<PixelGrid> frames = anim::build_frames(anim::builtin_kind(Anim::Glitch));
    const PixelGrid& clean = frames[3];
    EXPECT_EQ(frames[6].pixels, clean.pixels);
    const Cells arrow = arrow_cells(16, 20, 2, 1);
    std::size_t shown = 0;
    for (std::int32_t y = 0; y < 20; ++y)
        for (std::int32_t x = 0; x < 16; ++x) {
            // The Glitch grid is 16 × 20 with the arrow at (2, 1); a clean frame must equal that
            // template exactly: fully opaque on its cells, transparent elsewhere, and with no
            // ghosts.
            EXPECT_EQ(clean.at(x, y).a, arrow.count({x, y}) ? 255 : 0);
            shown += clean.at(x, y).a != 0;
        }

    // Frame 0: every opaque pixel is the clean arrow's pixel, rows 14 … 16
    // taken from two columns to the right; about 8 % drop out.
    const PixelGrid& torn = frames[0];
    std::size_t kept = 0;
    for (std::int32_t y = 0; y < 20; ++y) {
        // g is the column offset of frame 0's tear, −2 inside band rows 14 to 16 and 0 elsewhere,
        // so torn pixel (x, y) comes from clean pixel (x − g, y); for example, (3, 15) comes from
        // (5, 15).
        const std::int32_t g = y >= 14 && y <= 16 ? -2 : 0;
        for (std::int32_t x = 0; x < 16; ++x) {
            // Only fully opaque pixels are compared; the ghosts have alpha 210 and are checked
            // separately below.
            if (torn.at(x, y).a != 255) continue;
            ASSERT_TRUE(clean.contains(x - g, y));
            EXPECT_EQ(torn.at(x, y), clean.at(x - g, y)) << x << "," << y;
            ++kept;
        }
    }
    // kept < shown shows that some arrow pixels vanish in a torn frame, and kept > 80 % of shown
    // bounds how many may go.
    EXPECT_LT(kept, shown);
    EXPECT_GT(kept, shown * 8 / 10);
    // Red ghost one pixel left of the arrow's edge, cyan one right of it.
    EXPECT_EQ(torn.at(1, 5), (Rgba{255, 0, 70, 210}));
    EXPECT_EQ(torn.at(7, 5), (Rgba{0, 235, 255, 210}));
}

TEST(Frost, FirstFrameFlakes) {
    const PixelGrid g = drawn(anim::draw_frost, 18, 21, 0, 21);
    const Rgba flake{235, 245, 255, 230};
    const Rgba halo{200, 225, 255, 150};
    // (2, 12) falls under the arrow and is painted over.
    EXPECT_EQ(anim_test::cells_of(g, flake),
              (Cells{{6, 4}, {14, 1}, {7, 19}, {1, 15}, {5, 17}, {13, 3}, {7, 4}, {2, 20}}));
    EXPECT_EQ(g.at(2, 12).a, 255);
    // The crosses of flakes 0, 3 and 6; (7, 4) is a flake of its own.
    for (auto [x, y] : {std::pair{5, 4}, {6, 3}, {6, 5}, {6, 19}, {8, 19}, {7, 18}, {7, 20}, {12, 3}, {14, 3}, {13, 2},
                        {13, 4}})
        EXPECT_EQ(g.at(x, y), halo) << x << "," << y;
}

TEST(Galaxy, TheSameStarsTwinkleInEveryFrame) {
    const std::vector<PixelGrid> frames = anim::build_frames(anim::builtin_kind(Anim::Galaxy));
    // varying collects every cell whose colour differs from frame 0 in any frame; the expected
    // fifteen cells mean twinkling stays on fixed star positions and every other pixel is constant
    // across the loop.
    Cells varying;
    for (std::int32_t y = 0; y < 20; ++y)
        for (std::int32_t x = 0; x < 14; ++x)
            for (const PixelGrid& f : frames)
                if (f.at(x, y) != frames[0].at(x, y)) varying.insert({x, y});
    EXPECT_EQ(varying, (Cells{{2, 4}, {2, 5}, {3, 5}, {4, 7}, {2, 8}, {3, 9}, {2, 10}, {4, 10}, {7, 10}, {8, 10},
                              {4, 11}, {5, 11}, {3, 12}, {7, 14}, {8, 16}}));
}

TEST(Electric, BoltLengthsAndSparksOffTheArrow) {
    // electric_bolt_length(i, m) gives the length of bolt m in frame i; these pairs pin all three
    // bolts for frames 0 and 1.
    EXPECT_EQ(anim::electric_bolt_length(0, 0), 4);
    EXPECT_EQ(anim::electric_bolt_length(0, 1), 5);
    EXPECT_EQ(anim::electric_bolt_length(0, 2), 6);
    EXPECT_EQ(anim::electric_bolt_length(1, 0), 3);
    EXPECT_EQ(anim::electric_bolt_length(1, 1), 4);
    EXPECT_EQ(anim::electric_bolt_length(1, 2), 3);

    const Cells arrow = arrow_cells(18, 22, 2, 2);
    for (std::uint32_t i = 0; i < 12; ++i) {
        const PixelGrid g = drawn(anim::draw_electric, 18, 22, i, 12);
        const Cells sparks = anim_test::cells_of(g, {255, 255, 255, 255});
        const Cells bolt = anim_test::cells_of(g, {150, 215, 255, 255});
        EXPECT_GE(sparks.size(), 1u);
        EXPECT_LE(sparks.size(), 3u);
        std::int32_t most = 0;
        // A bolt of length L may add at most L − 1 bolt-coloured cells, so the sum bounds the
        // total; for frame 0 it is 3 + 4 + 5 = 12.
        for (std::uint32_t m = 0; m < 3; ++m) most += anim::electric_bolt_length(i, m) - 1;
        EXPECT_LE(bolt.size(), std::size_t(most));
        for (const auto& c : sparks) EXPECT_FALSE(arrow.count(c)) << "frame " << i;
        for (const auto& c : bolt) EXPECT_FALSE(arrow.count(c)) << "frame " << i;
    }
}

TEST(Disco, TilesStepThroughEightHues) {
    for (std::uint32_t i = 0; i < 8; ++i) {
        const PixelGrid g = drawn(anim::draw_disco, 14, 20, i, 8);
        // The tile under (2, 3) takes hue ((2 + i) mod 8) / 8, so across eight frames it visits
        // each eighth of the hue circle once; frame 7 gives (9 mod 8) / 8 = 0.125.
        EXPECT_EQ(g.at(2, 3), anim::hsv_color(static_cast<float>((2 + i) % 8) * 0.125f, 0.75f, 1.0f)) << i;
        const Rgba dim = g.at(2, 4);  // tile 3, brightness 0.78
        // 0.78 · 255 is 198.9, so a brightest channel of 198 in every frame means the value is
        // truncated, not rounded.
        EXPECT_EQ(std::max({dim.r, dim.g, dim.b}), 198) << i;
    }
}

TEST(Shine, TheWhiteLineSweepsDiagonally) {
    // Halfway through the loop the line lies on x + y = 14.
    const PixelGrid g = drawn(anim::draw_shine, 14, 20, 12, 24);
    const Cells body = anim_test::cells_of(g, {255, 255, 255, 255});
    ASSERT_FALSE(body.empty());
    // In frame 12 of 24 every pure-white cell lies on x + y = 14, so the line's body is a single
    // diagonal.
    for (const auto& [x, y] : body) EXPECT_EQ(x + y, 14) << x << "," << y;
}

TEST(Bubbles, RiseOnlyThroughTheBody) {
    const Rgba bubble{225, 245, 255, 255};
    EXPECT_EQ(anim_test::cells_of(drawn(anim::draw_bubbles, 14, 20, 0, 17), bubble), (Cells{{2, 6}}));
    const Cells arrow = arrow_cells(14, 20, 1, 1);
    std::size_t seen = 0;
    for (std::uint32_t i = 0; i < 17; ++i) {
        const PixelGrid g = drawn(anim::draw_bubbles, 14, 20, i, 17);
        for (const auto& c : anim_test::cells_of(g, bubble)) {
            EXPECT_TRUE(arrow.count(c));
            ++seen;
        }
    }
    // More than 17 bubble cells over 17 frames means more than one bubble per frame on average.
    EXPECT_GT(seen, 17u);
}

TEST(Sparkle, TwinklesGrowIntoCrosses) {
    const PixelGrid g = drawn(anim::draw_sparkle, 21, 22, 0, 20);
    const Rgba star{255, 236, 140, 255};
    EXPECT_EQ(g.at(15, 3), star);  // twinkle 0 just starting: a dot
    EXPECT_EQ(g.at(16, 3).a, 0);
    EXPECT_EQ(g.at(14, 15), (Rgba{255, 255, 255, 255}));  // twinkle 2 at its peak
    for (auto [x, y] : {std::pair{12, 15}, {13, 15}, {16, 15}, {14, 13}, {14, 17}}) EXPECT_EQ(g.at(x, y), star);
}

}  // namespace

/*
 * Tests the plain arithmetic behind the shared controls: the toggle switch's track colour, knob
 * position and easing, the swatch pick and its selection test, the checkerboard's cell counts and
 * rectangles, and the icon-label join. Each case gives fixed numbers and checks exact results, so
 * any change in rounding or layout shows up here rather than on screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "theme/widget_math.h"
#include "theme/widgets.h"

using config::Rgba;

TEST(ToggleSwitch, TrackColourRunsFromIdleToAccent) {
    struct Case {
        float t;
        Rgba expected;
    };
    // The track blends each channel from idle at t 0 to accent at t 1, so red at 0.5 is (45 + 232)
    // / 2 = 138.5.
    const Case cases[] = {
        {0.0f, {45, 45, 49, 255}},
        {0.5f, {139, 60, 47, 255}},  // 138.5, 59.5 and 46.5 round away from zero
        {1.0f, {232, 74, 44, 255}},
    };
    for (const auto& c : cases) EXPECT_EQ(theme::toggle_track_color(c.t), c.expected) << c.t;
}

TEST(ToggleSwitch, KnobRestsTenPointsFromTheEdges) {
    // A knob on a track from 100 to 134 moves from 110 to 124, ten points in from each end, and
    // sits at 117, the linear midpoint, at 0.5.
    EXPECT_EQ(theme::toggle_knob_x(100, 134, 0), 110);
    EXPECT_EQ(theme::toggle_knob_x(100, 134, 1), 124);
    EXPECT_EQ(theme::toggle_knob_x(100, 134, 0.5f), 117);
}

TEST(ToggleSwitch, EaseStartsFastInBothDirections) {
    EXPECT_EQ(theme::toggle_position(0, true), 0);
    EXPECT_EQ(theme::toggle_position(1, true), 1);
    EXPECT_EQ(theme::toggle_position(1, false), 1);
    EXPECT_EQ(theme::toggle_position(0, false), 0);
    // Halfway through the time the switch has travelled seven eighths.
    EXPECT_FLOAT_EQ(theme::toggle_position(0.5f, true), 0.875f);
    // Turning off mirrors turning on: 1 − 0.875 = 0.125, so both directions move fast at the
    // start.
    EXPECT_FLOAT_EQ(theme::toggle_position(0.5f, false), 0.125f);
}

TEST(Swatches, ClickTakesTheColourAndKeepsAVisibleAlpha) {
    struct Case {
        Rgba bound;
        Rgba swatch;
        Rgba after;
    };
    // A fully transparent colour gets alpha 1 after a pick, so the pick can be seen; any nonzero
    // alpha such as 120 is kept, and the swatch's own 255 is ignored.
    const Case cases[] = {
        {{20, 20, 24, 0}, {255, 255, 255, 255}, {255, 255, 255, 1}},
        {{255, 59, 48, 120}, {255, 59, 48, 255}, {255, 59, 48, 120}},
        {{1, 2, 3, 255}, {0, 200, 255, 255}, {0, 200, 255, 255}},
    };
    for (const auto& c : cases) EXPECT_EQ(theme::pick_swatch(c.bound, c.swatch), c.after);
    // Selection compares the colour channels only: alpha 120 still matches the red swatch, but
    // blue one unit off does not.
    EXPECT_TRUE(theme::swatch_selected({255, 59, 48, 120}, theme::swatch_colors[2]));
    EXPECT_FALSE(theme::swatch_selected({255, 59, 49, 255}, theme::swatch_colors[2]));
    EXPECT_EQ(theme::swatch_colors.front(), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(theme::swatch_colors.back(), (Rgba{140, 145, 160, 255}));
}

TEST(Checkerboard, CellsAreCutAtTheEdgesAndStartTopLeft) {
    const auto cells = theme::checker_cells({10, 20, 110, 70}, 8);
    // 13 × 7 cells, every other one painted: 46 of them.
    EXPECT_EQ(theme::checker_count(100, 8), 13u);
    // Counts round up: 50 / 8 = 6.25 gives 7, so a partial row at the bottom is still counted and
    // drawn.
    EXPECT_EQ(theme::checker_count(50, 8), 7u);
    ASSERT_EQ(cells.size(), 46u);
    EXPECT_EQ(cells.front(), (theme::Rect{10, 20, 18, 28}));
    // Row 0 ends with column 12, 4 points wide; the last row is 2 high.
    EXPECT_EQ(cells[6], (theme::Rect{106, 20, 110, 28}));
    EXPECT_EQ(cells.back(), (theme::Rect{106, 68, 110, 70}));
}

TEST(Checkerboard, NothingToCountPaintsOnlyTheGround) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(theme::checker_count(nan, 8), 0u);
    EXPECT_EQ(theme::checker_count(0, 8), 0u);
    // A count too large for 32 bits (1e30 / 1e-10) saturates at the maximum instead of wrapping.
    EXPECT_EQ(theme::checker_count(1e30f, 1e-10f), std::numeric_limits<std::uint32_t>::max());
    // A zero-width area, or a cell size of zero or NaN, gives no cells at all.
    EXPECT_TRUE(theme::checker_cells({0, 0, 0, 50}, 8).empty());
    EXPECT_TRUE(theme::checker_cells({0, 0, 50, 50}, 0).empty());
    EXPECT_TRUE(theme::checker_cells({0, 0, 50, 50}, nan).empty());
}

// The icon's bytes pass through unchanged, followed by two spaces and then the label.
TEST(IconLabel, IconTwoSpacesLabel) { EXPECT_EQ(theme::icon_label("\xee\x97\x8a", "Saved"), "\xee\x97\x8a  Saved"); }

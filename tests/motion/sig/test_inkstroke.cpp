#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "design_canvas.h"
#include "motion/sig/inkstroke.h"

namespace {

using raster::Point;
using sig_test::pixel_at;

constexpr std::uint8_t inkstroke = 24;
constexpr sig_test::Room ink_room{1.02f, 1.22f, 0.1f, 0.1f};

TEST(Inkstroke, BrushSamplesEveryEdgeAtMost6ThousandthsApart) {
    const int expected[7] = {140, 45, 61, 25, 59, 45, 144};
    int total = 0;
    for (int edge = 0; edge < 7; ++edge) {
        EXPECT_EQ(sig::inkstroke_edge_samples(edge), expected[edge]) << "edge " << edge;
        total += sig::inkstroke_edge_samples(edge);
    }
    EXPECT_EQ(total, 519);
    const raster::Path brush = sig::inkstroke_brush_path();
    int circles = 0;
    for (raster::PathVerb verb : brush.verbs()) circles += verb == raster::PathVerb::Move;
    EXPECT_EQ(circles, 519);
    // The brush starts and ends at the tip and never strays far from the outline.
    const raster::Rect box = brush.bounds();
    EXPECT_NEAR(box.left, -0.031f, 0.01f);
    EXPECT_NEAR(box.top, -0.011f, 0.003f);
    EXPECT_LT(box.right, 0.64f);
    EXPECT_LT(box.bottom, 1.04f);
}

TEST(Inkstroke, BrushStartsThinSwellsAndTapers) {
    EXPECT_NEAR(sig::inkstroke_brush_radius(0.0f), (0.021f + 0.01f * std::sin(0.8f)) * 0.4f, 1e-6f);
    EXPECT_NEAR(sig::inkstroke_brush_radius(0.0f), 0.01127f, 1e-5f);
    float widest = 0.0f;
    for (int i = 0; i < 1000; ++i) {
        const float r = sig::inkstroke_brush_radius(float(i) / 1000.0f);
        EXPECT_GT(r, 0.0f) << i;
        widest = std::max(widest, r);
    }
    EXPECT_GT(widest, 0.03f);
    EXPECT_LT(widest, 0.036f);
    // The taper ends at 0.4 of the swell, where the brush meets its start.
    const float s = 0.9999f;
    const float swell =
        0.021f + 0.01f * std::sin(6.0f * 3.1415927f * s + 0.8f) + 0.004f * std::sin(22.0f * 3.1415927f * s);
    EXPECT_NEAR(sig::inkstroke_brush_radius(s), 0.4f * swell, 1e-5f);
}

TEST(Inkstroke, FlicksGrowThenShrinkAndJumpBackAtTheSeam) {
    EXPECT_FLOAT_EQ(sig::inkstroke_flick_reach(0.0f), 0.55f);
    EXPECT_FLOAT_EQ(sig::inkstroke_flick_reach(0.18f), 1.0f);
    EXPECT_FLOAT_EQ(sig::inkstroke_flick_reach(0.3f), 1.0f);
    EXPECT_NEAR(sig::inkstroke_flick_reach(0.9f), 0.73f, 1e-6f);
    EXPECT_NEAR(sig::inkstroke_flick_reach(0.9999f), 0.73f, 1e-6f);
}

TEST(Inkstroke, PaperBrushOverInkAndADashThatRunsRoundTheOutline) {
    const motion::Canvas start = sig_test::draw(inkstroke, ink_room, 0.0f);
    const motion::Canvas quarter = sig_test::draw(inkstroke, ink_room, 0.25f);
    // Mid-stroke on the left edge: the brush's paper colour, opaque.
    const auto paper = pixel_at(start, {0.0f, 0.4f});
    EXPECT_EQ(paper[3], 255);
    EXPECT_GT(paper[0], 215);
    EXPECT_GT(paper[0], paper[2]);
    // Inside the arrow, away from the brush: the dark translucent ink wash.
    const auto wash = pixel_at(start, {0.12f, 0.45f});
    EXPECT_GT(wash[3], 100);
    EXPECT_LT(wash[3], 255);
    EXPECT_LT(wash[0], 40);
    // The light dash is at the tip at t = 0 and 0.7731 further on at t = 0.25.
    const Point near_tip{0.0f, 0.06f};
    const Point further{0.0f, 0.8f};
    EXPECT_GT(pixel_at(start, near_tip)[2], pixel_at(quarter, near_tip)[2] + 8);
    EXPECT_GT(pixel_at(quarter, further)[2], pixel_at(start, further)[2] + 8);
}

}  // namespace

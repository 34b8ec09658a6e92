#include <gtest/gtest.h>

#include "motion/color.h"
#include "motion/fx/fx_edges.h"
#include "motion/fixtures.h"

namespace {

using motion_test::alpha_at;
using motion_test::blank;
using motion_test::px;

// A unit square at 40 pixels per unit; its left side runs down pixel
// column 8, one pixel is 0.025 design units.
struct EdgeFrame {
    motion::Canvas canvas = motion_test::canvas(64, 64, {0.2f, 0.2f}, 40.0f);
    raster::Path square = motion_test::rect(0.0f, 0.0f, 1.0f, 1.0f);

    EdgeFrame(FxEdge edge, FxTint tint, float t) {
        fx::draw_edge(canvas, square, edge, fx::tint_palette(tint, t), t);
    }
};

TEST(FxEdge, CleanDrawsNothing) {
    EXPECT_TRUE(blank(EdgeFrame(FxEdge::Clean, FxTint::Inferno, 0.3f).canvas));
}

TEST(FxEdge, StrokesFollowTheOutlineOnly) {
    for (FxEdge edge : {FxEdge::Thin, FxEdge::Bold, FxEdge::Neon, FxEdge::Marching}) {
        EdgeFrame f(edge, FxTint::Frost, 0.0f);
        EXPECT_GT(alpha_at(f.canvas, 8, 20), 128) << int(edge);  // on the line, between dashes too
        EXPECT_EQ(alpha_at(f.canvas, 28, 28), 0) << int(edge);   // the middle of the form stays for the fill
        EXPECT_EQ(alpha_at(f.canvas, 0, 0), 0) << int(edge);
    }
}

TEST(FxEdge, InkIsColourZeroDarkened) {
    fx::FxPalette inferno = fx::tint_palette(FxTint::Inferno, 0.0f);
    EXPECT_EQ(fx::edge_ink(inferno), motion::rgba(36, 0, 0));  // 0x3C × 0.6 = 36
    EXPECT_EQ(fx::edge_ink(fx::tint_palette(FxTint::Shadow, 0.0f)), motion::rgba(0, 0, 0));
    // Beside the accent line (1 pixel each way) a bold edge shows its ink
    // (2 pixels each way): black under Shadow.
    EdgeFrame f(FxEdge::Bold, FxTint::Shadow, 0.0f);
    raster::PremultipliedColor ink = px(f.canvas, 9, 32);
    EXPECT_GT(ink.a, 200);
    EXPECT_EQ(ink.r, 0);
    EXPECT_EQ(ink.g, 0);
    EXPECT_EQ(ink.b, 0);
}

TEST(FxEdge, NeonCoreAndPulse) {
    fx::FxPalette frost = fx::tint_palette(FxTint::Frost, 0.0f);  // colour 5 #8CDCFF
    EXPECT_EQ(fx::neon_core(frost), motion::rgba(226, 246, 255, 255));
    // The glow is widest at mid-loop: more light two pixels out.
    EdgeFrame start(FxEdge::Neon, FxTint::Frost, 0.0f), middle(FxEdge::Neon, FxTint::Frost, 0.5f);
    EXPECT_GT(alpha_at(middle.canvas, 6, 32), alpha_at(start.canvas, 6, 32));
}

TEST(FxEdge, MarchingLoopsWithoutSeamAndMoves) {
    EdgeFrame first(FxEdge::Marching, FxTint::Toxic, 0.0f), after_last(FxEdge::Marching, FxTint::Toxic, 1.0f);
    EXPECT_EQ(first.canvas.pixmap.data(), after_last.canvas.pixmap.data());
    EdgeFrame quarter(FxEdge::Marching, FxTint::Toxic, 0.25f);
    EXPECT_NE(first.canvas.pixmap.data(), quarter.canvas.pixmap.data());
}

}  // namespace

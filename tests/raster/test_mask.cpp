/*
 * Checks Mask, a grid of 8-bit coverage that fill_path adds shapes to and intersect_path cuts
 * down. It also checks how fill_path, stroke_path and draw_pixmap scale their drawing by a mask
 * when they are given a pointer to one. Mask values are read back with value and data, and drawn
 * results through their alpha.
 */
#include <gtest/gtest.h>

#include "fixtures.h"

using namespace raster;
using namespace raster_test;

TEST(Mask, ClipsWhatIsDrawnThroughIt) {
    Mask m = mask(10, 10);
    m.fill_path(rect(0, 0, 5, 10), FillRule::NonZero, true, Transform{});
    Pixmap p = pixmap(10, 10);
    fill_path(p, rect(0, 0, 10, 10), Paint::from_color(kRed), FillRule::NonZero, Transform{}, &m);
    EXPECT_EQ(alpha(p, 4, 5), 255);
    EXPECT_EQ(alpha(p, 5, 5), 0);

    // Strokes and pictures obey it too.
    Pixmap q = pixmap(10, 10);
    Stroke s;
    s.width = 2;
    Path across;
    across.move_to(0, 5);
    across.line_to(10, 5);
    stroke_path(q, across, Paint::from_color(kRed), s, Transform{}, &m);
    EXPECT_EQ(alpha(q, 2, 5), 255);
    EXPECT_EQ(alpha(q, 7, 5), 0);
    Pixmap picture = pixmap(10, 10);
    picture.fill(kBlue);
    Pixmap r = pixmap(10, 10);
    draw_pixmap(r, picture, Transform{}, PixmapPaint{}, &m);
    EXPECT_EQ(alpha(r, 4, 0), 255);
    EXPECT_EQ(alpha(r, 5, 0), 0);
}

// The 4 × 4 mask sits under an 8 × 8 fill. Pixels beyond the mask's extent get no coverage, and
// column 0, at about 128, halves the red there.
TEST(Mask, PartialMaskScalesCoverageAndSmallMaskLimitsTheArea) {
    Mask m = mask(4, 4);
    m.fill_path(rect(0, 0, 0.5f, 4), FillRule::NonZero, true, Transform{});  // column 0 at half
    m.fill_path(rect(1, 0, 3, 4), FillRule::NonZero, true, Transform{});
    Pixmap p = pixmap(8, 8);
    fill_path(p, rect(0, 0, 8, 8), Paint::from_color(kRed), FillRule::NonZero, Transform{}, &m);
    EXPECT_NEAR(alpha(p, 0, 0), 128, 1);
    EXPECT_EQ(alpha(p, 3, 3), 255);
    EXPECT_EQ(alpha(p, 4, 0), 0);  // beyond the mask
    EXPECT_EQ(alpha(p, 0, 4), 0);
}

TEST(Mask, FillingAddsAsUnion) {
    Mask m = mask(2, 1);
    m.fill_path(rect(0, 0, 0.5f, 1), FillRule::NonZero, true, Transform{});
    m.fill_path(rect(0.5f, 0, 0.5f, 1), FillRule::NonZero, true, Transform{});
    // Each half-pixel fill gives 128; laid over each other they make 192.
    EXPECT_NEAR(m.value(0, 0), 192, 1);
    EXPECT_EQ(m.value(1, 0), 0);
}

TEST(Mask, IntersectingKeepsOnlyTheOverlap) {
    Mask m = mask(10, 10);
    m.fill_path(rect(0, 0, 6, 10), FillRule::NonZero, true, Transform{});
    // Columns 0–5 intersected with the rectangle spanning x 4–10 and y 2–6 leave only columns 4–5
    // in rows 2–5. Mask area that the new path never touched must also drop to 0.
    m.intersect_path(rect(4, 2, 6, 4), FillRule::NonZero, true, Transform{});
    for (std::uint32_t y = 0; y < 10; ++y) {
        for (std::uint32_t x = 0; x < 10; ++x) {
            EXPECT_EQ(m.value(x, y), x >= 4 && x < 6 && y >= 2 && y < 6 ? 255 : 0) << x << "," << y;
        }
    }
    // Intersecting with an empty path clears the whole mask.
    m.intersect_path(Path{}, FillRule::NonZero, true, Transform{});
    for (std::uint8_t v : m.data()) EXPECT_EQ(v, 0);
}

TEST(Mask, AliasedFillIsAllOrNothing) {
    Mask m = mask(10, 10);
    // The false argument turns smoothing off, so every value must be 0 or 255 even along the
    // circle's edge.
    m.fill_path(*Path::circle(5, 5, 3.3f), FillRule::NonZero, false, Transform{});
    for (std::uint8_t v : m.data()) EXPECT_TRUE(v == 0 || v == 255);
    EXPECT_EQ(m.value(5, 5), 255);
    EXPECT_EQ(m.value(0, 0), 0);
}

/*
 * Drives stroke_path and stroke_to_path end to end and reads coverage back through the fixture
 * helpers pixmap, alpha, blank and rect. The cases cover dash validation and wrapping, the box
 * each cap covers, width under a transform, dash placement, degenerate and unusable input, and
 * filled outlines matching strokes. They also cover aliased coverage and strokes reaching in from
 * off the canvas. The helpers below build a single open segment and a Stroke with only width and
 * cap set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fixtures.h"

using namespace raster;
using namespace raster_test;

namespace {

// One open contour of two points, so caps apply at both ends and no join is formed.
Path line(float x0, float y0, float x1, float y1) {
    Path p;
    p.move_to(x0, y0);
    p.line_to(x1, y1);
    return p;
}

// Join, miter limit and dash keep the Stroke defaults.
Stroke width(float w, LineCap cap = LineCap::Butt) {
    Stroke s;
    s.width = w;
    s.cap = cap;
    return s;
}

}  // namespace

TEST(StrokeDash, RefusalsAreReportedAndOffsetsWrap) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // The refusals are an all-zero pattern, a negative interval, an odd count, an empty pattern, a
    // single entry, a NaN interval, a NaN offset and a pattern of 34 entries.
    const struct {
        std::vector<float> intervals;
        float offset;
    } refused[] = {
        {{0, 0}, 0}, {{2, -1}, 0}, {{2, 1, 3}, 0}, {{}, 0}, {{2}, 0}, {{2, kNaN}, 0}, {{2, 1}, kNaN},
        {std::vector<float>(34, 1.0f), 0},
    };
    for (const auto& c : refused) {
        auto d = StrokeDash::make(c.intervals, c.offset);
        ASSERT_FALSE(d.ok()) << c.intervals.size();
        EXPECT_EQ(d.error(), "Dash pattern is not usable");
    }
    // Offsets wrap into the pattern length: {2, 1} is 3 long, so -1 becomes 2 and 7.5 becomes 7.5
    // − 6 = 1.5.
    auto d = StrokeDash::make({2, 1}, -1);
    ASSERT_TRUE(d.ok());
    EXPECT_FLOAT_EQ(d->offset(), 2.0f);
    EXPECT_FLOAT_EQ(StrokeDash::make({2, 1}, 7.5f)->offset(), 1.5f);
    // A zero "on" interval is accepted as long as the pattern's total length is positive.
    EXPECT_TRUE(StrokeDash::make({0, 2}, 0).ok());  // dots only
}

TEST(Stroke, WidthAndCapsSetTheCoveredBox) {
    // A horizontal line at y = 5 from x = 4 to 16, 4 wide: rows 3 … 6.
    const struct {
        LineCap cap;
        int first_col, past_col;
    } cases[] = {{LineCap::Butt, 4, 16}, {LineCap::Square, 2, 18}, {LineCap::Round, 2, 18}};
    // Butt caps end at the line's ends, x = 4 and 16. Square and round caps reach half the width,
    // 2, beyond them, so coverage runs from 2 to 18.
    for (const auto& c : cases) {
        Pixmap p = pixmap(20, 10);
        stroke_path(p, line(4, 5, 16, 5), Paint::from_color(kRed), width(4, c.cap));
        EXPECT_EQ(alpha(p, 10, 2), 0);
        for (std::uint32_t y = 3; y <= 6; ++y) EXPECT_EQ(alpha(p, 10, y), 255);
        EXPECT_EQ(alpha(p, 10, 7), 0);
        // The round cap's outermost columns are only partly covered.
        const int full = c.cap == LineCap::Round ? 200 : 255;
        EXPECT_GE(alpha(p, c.first_col, 5), full) << int(c.cap);
        EXPECT_EQ(alpha(p, c.first_col - 1, 5), 0) << int(c.cap);
        EXPECT_GE(alpha(p, c.past_col - 1, 5), full) << int(c.cap);
        EXPECT_EQ(alpha(p, c.past_col, 5), 0) << int(c.cap);
    }
    // The round cap is round: its corner stays empty where the square's is full.
    Pixmap round = pixmap(20, 10), square = pixmap(20, 10);
    stroke_path(round, line(4, 5, 16, 5), Paint::from_color(kRed), width(4, LineCap::Round));
    stroke_path(square, line(4, 5, 16, 5), Paint::from_color(kRed), width(4, LineCap::Square));
    // Pixel (2, 3) lies in the square cap's corner. Its centre (2.5, 3.5) is about 2.12 from the
    // round cap's centre (4, 5), beyond the radius of 2.
    EXPECT_EQ(alpha(square, 2, 3), 255);
    EXPECT_LT(alpha(round, 2, 3), 128);
}

TEST(Stroke, TransformScalesTheWidth) {
    Pixmap p = pixmap(20, 20);
    // The scale maps x from 1…4 to 4…16, so column 8 sits well clear of both ends.
    stroke_path(p, line(1, 2.5f, 4, 2.5f), Paint::from_color(kRed), width(1), Transform::from_scale(4, 4));
    // y = 10 ± 2 after the scale.
    EXPECT_EQ(alpha(p, 8, 7), 0);
    for (std::uint32_t y = 8; y < 12; ++y) EXPECT_EQ(alpha(p, 8, y), 255);
    EXPECT_EQ(alpha(p, 8, 12), 0);
}

TEST(Stroke, DashesCutTheLineAndTheOffsetShiftsThem) {
    // The pattern is 4 on, 4 off, starting `offset` into itself at x = 0.
    for (float offset : {0.0f, 2.0f, 6.0f, -2.0f}) {
        Pixmap p = pixmap(24, 4);
        Stroke s = width(2);
        // An offset of -2 wraps to 6 in the pattern of 8, so the check below reads the wrapped
        // offset() rather than the raw one.
        s.dash = *StrokeDash::make({4, 4}, offset);
        stroke_path(p, line(0, 2, 24, 2), Paint::from_color(kRed), s);
        for (int x = 0; x < 24; ++x) {
            // Column x is on when (x + 0.5 + offset) mod 8 < 4.
            const float phase = std::fmod(x + 0.5f + s.dash->offset(), 8.0f);
            EXPECT_EQ(alpha(p, x, 2), phase < 4 ? 255 : 0) << "offset " << offset << " x " << x;
        }
    }
}

// Intervals of 1e-7 are accepted by make(). The stroke, however, is expected to draw nothing, and
// its outline is expected to fail.
TEST(Stroke, DashTooFineForThePathDrawsNothing) {
    Pixmap p = pixmap(10, 10);
    Stroke s = width(2);
    s.dash = *StrokeDash::make({1e-7f, 1e-7f}, 0);
    stroke_path(p, line(0, 5, 10, 5), Paint::from_color(kRed), s);
    EXPECT_TRUE(blank(p));
    EXPECT_FALSE(stroke_to_path(line(0, 5, 10, 5), s).ok());
}

TEST(Stroke, DegenerateContoursStillDraw) {
    // A closed contour of two points strokes as its segment.
    Path two;
    two.move_to(2, 5);
    two.line_to(8, 5);
    two.close();
    Pixmap p = pixmap(10, 10);
    stroke_path(p, two, Paint::from_color(kRed), width(2, LineCap::Round));
    // Pixel (5, 5) is the middle of the closed two-point contour's segment.
    EXPECT_EQ(alpha(p, 5, 5), 255);

    // A zero-length segment draws a dot with round or square caps only.
    for (LineCap cap : {LineCap::Butt, LineCap::Round, LineCap::Square}) {
        Pixmap q = pixmap(10, 10);
        stroke_path(q, line(5, 5, 5, 5), Paint::from_color(kRed), width(4, cap));
        // A zero-length segment with butt caps has no extent along the line, so it is expected to
        // leave the pixmap empty.
        EXPECT_EQ(alpha(q, 5, 5), cap == LineCap::Butt ? 0 : 255) << int(cap);
        // The square's corner pixel is full, the disc's only grazed.
        const std::uint8_t corner = alpha(q, 3, 3);
        if (cap == LineCap::Square) {
            EXPECT_EQ(corner, 255);
        } else if (cap == LineCap::Round) {
            EXPECT_TRUE(corner > 0 && corner < 128) << int(corner);
        } else {
            EXPECT_TRUE(blank(q));
        }
    }
}

TEST(Stroke, OverlappingContoursOfOppositeWindingDoNotCancel) {
    // Two squares, one wound each way, whose wide outlines overlap.
    Path p = rect(4, 4, 10, 10);
    p.move_to(10, 10);
    p.line_to(10, 20);
    p.line_to(20, 20);
    p.line_to(20, 10);
    p.close();
    Pixmap img = pixmap(24, 24);
    // Each outline band reaches 2 either side of its edges. Where the two contours' bands overlap,
    // the test expects full coverage rather than cancellation.
    stroke_path(img, p, Paint::from_color(kRed), width(4));
    EXPECT_EQ(alpha(img, 13, 9), 255);   // on both outlines
    EXPECT_EQ(alpha(img, 9, 13), 255);
    // Pixel (7, 7) is inside the first square but farther than 2 from every edge.
    EXPECT_EQ(alpha(img, 7, 7), 0);      // inside the first square only
}

TEST(Stroke, UnusableWidthDrawsNothing) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // Zero, negative, NaN and infinite widths are each refused by both entry points.
    for (float w : {0.0f, -1.0f, kNaN, std::numeric_limits<float>::infinity()}) {
        Pixmap p = pixmap(10, 10);
        stroke_path(p, line(0, 5, 10, 5), Paint::from_color(kRed), width(w));
        EXPECT_TRUE(blank(p)) << w;
        EXPECT_FALSE(stroke_to_path(line(0, 5, 10, 5), width(w)).ok());
    }
    // A huge width stays cheap.
    Pixmap p = pixmap(10, 10);
    Stroke s = width(1e12f, LineCap::Round);
    s.join = LineJoin::Round;
    Path zig = line(0, 0, 5, 5);
    zig.line_to(0, 9);
    stroke_path(p, zig, Paint::from_color(kRed), s);
    // With round caps and joins this wide, every pixel is expected to be covered.
    EXPECT_EQ(alpha(p, 5, 5), 255);
}

// The path mixes a cubic with a circle and is stroked dashed with round caps and joins. Filling
// its outline with the nonzero rule must match the direct stroke within 2 levels per pixel.
TEST(Stroke, OutlinePathFillsLikeTheStroke) {
    Path curve;
    curve.move_to(3, 17);
    curve.cubic_to(3, 2, 17, 2, 17, 17);
    curve.push_path(*Path::circle(10, 12, 3));
    Stroke s = width(2.5f, LineCap::Round);
    s.join = LineJoin::Round;
    s.dash = *StrokeDash::make({5, 2}, 1);
    Pixmap stroked = pixmap(20, 20), filled = pixmap(20, 20);
    stroke_path(stroked, curve, Paint::from_color(kRed), s);
    auto outline = stroke_to_path(curve, s, 1.0f);
    ASSERT_TRUE(outline.ok());
    fill_path(filled, *outline, Paint::from_color(kRed), FillRule::NonZero);
    for (std::uint32_t y = 0; y < 20; ++y) {
        for (std::uint32_t x = 0; x < 20; ++x) {
            EXPECT_NEAR(alpha(stroked, x, y), alpha(filled, x, y), 2) << x << "," << y;
        }
    }
    // Guards against the pixel comparison passing between two empty images.
    EXPECT_FALSE(blank(stroked));
}

TEST(Stroke, AliasedStrokeIsAllOrNothing) {
    Pixmap p = pixmap(20, 20);
    Paint paint = Paint::from_color(kRed);
    paint.anti_alias = false;
    stroke_path(p, *Path::circle(10, 10, 6), paint, width(3));
    int covered = 0;
    for (std::uint32_t y = 0; y < 20; ++y) {
        for (std::uint32_t x = 0; x < 20; ++x) {
            const std::uint8_t a = alpha(p, x, y);
            // With anti-aliasing off, coverage is expected to be either 0 or 255 and nothing
            // between.
            EXPECT_TRUE(a == 0 || a == 255);
            covered += a == 255;
        }
    }
    // The ring's area: π (7.5² − 4.5²) ≈ 113 pixels.
    EXPECT_NEAR(covered, 113, 8);
    EXPECT_EQ(alpha(p, 10, 10), 0);
    // The centre (10, 10) lies inside the ring's hole. Pixel (10, 4) has its centre 5.5 from the
    // circle's centre, between 4.5 and 7.5, so it lies within the ring.
    EXPECT_EQ(alpha(p, 10, 4), 255);
}

TEST(Stroke, OutlinesReachingInFromOutsideTheCanvasStillDraw) {
    // Each path lies wholly outside the 20 × 20 canvas; its stroke reaches in.
    Path spike;  // a sharp V whose miter points down into the canvas
    spike.move_to(5.0f, -12.0f);
    spike.line_to(8.0f, -2.5f);
    spike.line_to(11.0f, -12.0f);
    Path dot;
    dot.move_to(-1.5f, 10.0f);
    dot.line_to(-1.5f, 10.0f);
    Stroke miter = width(2.0f);
    miter.join = LineJoin::Miter;
    // Each leg of the V leans about 17.5° from vertical. That makes the miter 1/sin 17.5° ≈ 3.33
    // half-widths long, well under the limit of 10, so its tip reaches −2.5 + 3.33 ≈ 0.8 and
    // enters row 0.
    miter.miter_limit = 10.0f;
    struct Case {
        const char* what;
        Path path;
        Stroke stroke;
        Transform transform;
        std::uint32_t x, y;  // a pixel the stroke covers
    };
    // The wide line at y = −3 with half-width 4 reaches y = 1. The square cap adds 3 before x = 22
    // and reaches column 19. The dot's round cap of radius 3 at x = −1.5 reaches x = 1.5. The
    // scaled line maps to y = −3 with width 8, like the first case.
    const Case cases[] = {
        {"wide line above", line(2.0f, -3.0f, 18.0f, -3.0f), width(8.0f), Transform{}, 10, 0},
        {"miter spike", spike, miter, Transform{}, 8, 0},
        {"square cap", line(22.0f, 10.0f, 30.0f, 10.0f), width(6.0f, LineCap::Square), Transform{}, 19, 10},
        {"round dot", dot, width(6.0f, LineCap::Round), Transform{}, 0, 10},
        {"width scaled by the transform", line(0.2f, -0.3f, 1.8f, -0.3f), width(0.8f), Transform::from_scale(10, 10),
         10, 0},
    };
    for (const Case& c : cases) {
        Pixmap p = pixmap(20, 20);
        stroke_path(p, c.path, Paint::from_color(kRed), c.stroke, c.transform);
        // Only some coverage is required, since the edge pixels may be partly covered.
        EXPECT_GT(alpha(p, c.x, c.y), 0) << c.what;
    }
}

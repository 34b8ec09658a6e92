/*
 * Checks draw_pixmap, which lays a premultiplied source pixmap onto a destination through a
 * transform, with the filter quality and opacity taken from PixmapPaint. Each test builds a
 * source, draws it into a new transparent pixmap from the shared fixtures, and reads single pixels
 * back to compare them with four fixed colours. The cases cover exact copies at whole-pixel
 * offsets, upscaling, bicubic overshoot, rotation direction, opacity, transforms that are refused,
 * and a pixmap drawn onto itself.
 */
#include <gtest/gtest.h>

#include <limits>

#include "fixtures.h"

using namespace raster;
using namespace raster_test;

namespace {

// Four distinct colours: opaque, partly transparent blue, opaque white and fully transparent. kS
// is also what an untouched pixel of a new pixmap reads as, so the tests use it to mean that
// nothing was drawn there.
const PremultipliedColor kP{200, 40, 10, 255};
const PremultipliedColor kQ{0, 0, 90, 90};
const PremultipliedColor kR{255, 255, 255, 255};
const PremultipliedColor kS{0, 0, 0, 0};

// A 2 × 2 picture: P Q over R S.
Pixmap two_by_two() {
    // Bytes run row by row, four per pixel in r, g, b, a order, the same order as the fields of
    // PremultipliedColor.
    auto p = Pixmap::from_premultiplied(2, 2, {kP.r, kP.g, kP.b, kP.a, kQ.r, kQ.g, kQ.b, kQ.a,  //
                                               kR.r, kR.g, kR.b, kR.a, kS.r, kS.g, kS.b, kS.a});
    EXPECT_TRUE(p.ok());
    return std::move(p).value();
}

}  // namespace

// At an integer offset with no scaling, every destination centre lands on a source centre, so all
// three filters must return the source bytes unchanged. Pixels (1,1) and (4,2) lie just outside
// the block at (2,1)…(3,2).
TEST(DrawPixmap, WholePixelPlacementCopiesExactlyWithEveryFilter) {
    for (FilterQuality q : {FilterQuality::Nearest, FilterQuality::Bilinear, FilterQuality::Bicubic}) {
        Pixmap dst = pixmap(5, 5);
        PixmapPaint paint;
        paint.quality = q;
        draw_pixmap(dst, two_by_two(), Transform::from_translate(2, 1), paint);
        EXPECT_EQ(dst.pixel(2, 1), kP) << int(q);
        EXPECT_EQ(dst.pixel(3, 1), kQ) << int(q);
        EXPECT_EQ(dst.pixel(2, 2), kR) << int(q);
        EXPECT_EQ(dst.pixel(3, 2), kS) << int(q);
        EXPECT_EQ(dst.pixel(1, 1), kS) << int(q);
        EXPECT_EQ(dst.pixel(4, 2), kS) << int(q);
    }
}

// The scale by 4 is applied first and then the move by 2, so the one source pixel covers [2, 6) on
// both axes. With no neighbours to mix, that block must be flat kP and every other pixel must stay
// empty.
TEST(DrawPixmap, OnePixelPictureScalesToAFlatBlock) {
    auto one = Pixmap::from_premultiplied(1, 1, {kP.r, kP.g, kP.b, kP.a});
    ASSERT_TRUE(one.ok());
    Pixmap dst = pixmap(8, 8);
    draw_pixmap(dst, *one, Transform::from_translate(2, 2).pre_scale(4, 4));
    for (std::uint32_t y = 0; y < 8; ++y) {
        for (std::uint32_t x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 2 && y < 6;
            EXPECT_EQ(dst.pixel(x, y), inside ? kP : kS) << x << "," << y;
        }
    }
}

TEST(DrawPixmap, BicubicEnlargementInterpolatesAndStaysValid) {
    // At scale 3 the source pixel centres land on destination pixel centres
    // 1 and 4, where an interpolating cubic gives the source back. Opaque
    // white beside transparent makes the cubic overshoot, which must be
    // clamped into valid premultiplied pixels.
    Pixmap dst = pixmap(6, 6);
    draw_pixmap(dst, two_by_two(), Transform::from_scale(3, 3));
    EXPECT_TRUE(premultiplied(dst));
    EXPECT_EQ(dst.pixel(1, 1), kP);
    EXPECT_EQ(dst.pixel(4, 1), kQ);
    EXPECT_EQ(dst.pixel(1, 4), kR);
    EXPECT_EQ(dst.pixel(4, 4), kS);
    // Between P and R the colour runs from one to the other.
    EXPECT_GT(dst.pixel(1, 2).g, kP.g);
    EXPECT_LT(dst.pixel(1, 3).g, kR.g);
    EXPECT_LT(dst.pixel(1, 2).g, dst.pixel(1, 3).g);
}

// The 90° turn is applied first and takes (x, y) to (−y, x). The strip's centres (0.5, 0.5) and
// (1.5, 0.5) go to (−0.5, 0.5) and (−0.5, 1.5), and the move by 2 puts them in column 1, rows 0
// and 1.
TEST(DrawPixmap, RotationMovesPixelsClockwise) {
    auto strip = Pixmap::from_premultiplied(2, 1, {kP.r, kP.g, kP.b, kP.a, kR.r, kR.g, kR.b, kR.a});
    ASSERT_TRUE(strip.ok());
    // Turned 90° about the picture's origin and moved back into view: the
    // 2 × 1 strip stands as 1 × 2, its first pixel on top.
    Pixmap dst = pixmap(3, 3);
    draw_pixmap(dst, *strip, Transform::from_translate(2, 0).pre_rotate(90));
    EXPECT_EQ(dst.pixel(1, 0), kP);
    EXPECT_EQ(dst.pixel(1, 1), kR);
    EXPECT_EQ(dst.pixel(0, 0), kS);
}

// Opacity 0.5 on opaque white gives 127.5, which the expected value shows rounding to 128 in every
// channel. The second half collects inputs that must leave the target untouched: a zero scale, a
// NaN offset, zero opacity and an empty source.
TEST(DrawPixmap, OpacityScalesAndUnusableTransformsDrawNothing) {
    auto one = Pixmap::from_premultiplied(1, 1, {255, 255, 255, 255});
    Pixmap dst = pixmap(2, 2);
    PixmapPaint half;
    half.opacity = 0.5f;
    draw_pixmap(dst, *one, Transform{}, half);
    EXPECT_EQ(dst.pixel(0, 0), (PremultipliedColor{128, 128, 128, 128}));

    Pixmap untouched = pixmap(2, 2);
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    draw_pixmap(untouched, *one, Transform::from_scale(0, 1));
    draw_pixmap(untouched, *one, Transform::from_translate(kNaN, 0));
    PixmapPaint none;
    none.opacity = 0;
    draw_pixmap(untouched, *one, Transform{}, none);
    draw_pixmap(untouched, Pixmap{}, Transform{});
    EXPECT_TRUE(blank(untouched));
}

// Source and destination are the same pixmap. The expected result is the original left half
// shifted right by 2, so pixels written into columns 2 and 3 must not be read back as source.
// Nearest filtering keeps the copy exact.
TEST(DrawPixmap, DrawingOntoItselfReadsTheOriginal) {
    Pixmap p = two_by_two();
    Pixmap wide = pixmap(4, 2);
    draw_pixmap(wide, p, Transform{});
    PixmapPaint nearest;
    nearest.quality = FilterQuality::Nearest;
    draw_pixmap(wide, wide, Transform::from_translate(2, 0), nearest);
    EXPECT_EQ(wide.pixel(2, 0), kP);
    EXPECT_EQ(wide.pixel(3, 1), kS);
    EXPECT_EQ(wide.pixel(2, 1), kR);
}

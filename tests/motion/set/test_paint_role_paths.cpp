#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "motion/fixtures.h"
#include "motion/kit/arrow.h"
#include "motion/kit/sig_paths.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "motion/set/paint_role_paths.h"
#include "set_fixtures.h"

using namespace set_test;
using motion_test::px;
using motion_test::rgba8;

namespace {

// A 100 × 100 canvas at 100 pixels per unit with the hotspot in the middle:
// design point (x, y) is pixel (100x + 50, 100y + 50).
motion::Canvas centred_canvas() { return motion_test::canvas(100, 100, {0.5f, 0.5f}, 100.0f); }

raster::Path square(float half) {
    const raster::Point corners[] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    return sig::rounded_polygon_path(corners, 0.05f);
}

void paint(motion::Canvas& c, const raster::Path& shape, const set::SetPalette& palette, float x0 = 0.0f,
           float y0 = -0.3f, float x1 = 0.0f, float y1 = 0.3f) {
    set::paint_role_paths(motion::Pen(c), std::span(&shape, 1), palette, x0, y0, x1, y1);
}

}  // namespace

TEST(PaintRolePaths, ShadowThenOutlineThenGradient) {
    motion::Canvas c = centred_canvas();
    paint(c, square(0.3f), plain_palette());

    // The shadow falls below and to the right, never above.
    EXPECT_GT(px(c, 50, 88).a, 0);
    EXPECT_EQ(px(c, 50, 12).a, 0);
    EXPECT_EQ(px(c, 50, 88).b, 0);  // black
    // The outline half outside the fill is the contrast colour; inside, the
    // fill covers the other half.
    EXPECT_EQ(px(c, 83, 50), rgba8(0, 0, 255, 255));
    EXPECT_EQ(px(c, 17, 50), rgba8(0, 0, 255, 255));
    EXPECT_EQ(px(c, 50, 26).b, px(c, 50, 26).r);  // grey, no outline over the fill
    // Light at the top of the axis, base in its middle, dark toward its end.
    const auto top = px(c, 50, 25), middle = px(c, 50, 50), bottom = px(c, 50, 75);
    EXPECT_GT(top.r, 220);
    EXPECT_NEAR(middle.r, 128, 4);
    EXPECT_LT(bottom.r, 35);
    EXPECT_EQ(top.a, 255);
}

TEST(PaintRolePaths, AnAxisWithoutLengthFillsWithTheLightColour) {
    motion::Canvas c = centred_canvas();
    set::SetPalette palette = plain_palette();
    palette.light = motion::rgba(250, 200, 10);
    paint(c, square(0.3f), palette, 0.1f, 0.1f, 0.1f, 0.1f);
    EXPECT_EQ(px(c, 50, 30), rgba8(250, 200, 10, 255));
    EXPECT_EQ(px(c, 50, 70), rgba8(250, 200, 10, 255));
}

TEST(PaintRolePaths, TheOutlineIsAtLeastThreePixelsWide) {
    // Half the outline shows outside the fill: at least 1.5 pixels of the
    // contrast colour at any scale, more once 0.045 units is wider.
    for (const float s : {4.0f, 8.0f, 20.0f, 50.0f, 200.0f}) {
        // The fill's left edge on pixel boundary 40, the square 40 pixels wide.
        motion::Canvas c = motion_test::canvas(100, 100, {40.0f / s, 30.0f / s}, s);
        set::SetPalette palette = plain_palette();
        palette.light = palette.base = palette.dark = motion::rgba(255, 0, 0);
        const raster::Point corners[] = {{0, 0}, {40 / s, 0}, {40 / s, 40 / s}, {0, 40 / s}};
        const raster::Path shape = motion::polygon_path(corners);
        set::paint_role_paths(motion::Pen(c), std::span(&shape, 1), palette, 0, 0, 0, 1);
        float outside = 0.0f;  // pixels of blue left of the fill along row 50
        for (std::uint32_t x = 0; x < 40; ++x) outside += float(px(c, x, 50).b) / 255.0f;
        EXPECT_GE(outside, std::max(1.45f, 0.045f * s - 0.1f)) << s;
        EXPECT_LE(outside, std::max(1.5f, 0.045f * s) + 0.1f) << s;
    }
}

TEST(PaintRolePaths, ATextureDesignFillsTheShapesAndNothingElse) {
    const raster::Path shape = square(0.3f);
    motion::Canvas plain = centred_canvas();
    paint(plain, shape, plain_palette());
    for (const float phase : {0.0f, 0.7f}) {
        motion::Canvas textured = centred_canvas();
        set::SetPalette palette = textured_palette(42);
        palette.phase = phase;
        texture_saw_plain_arrow = false;
        paint(textured, shape, palette);

        EXPECT_EQ(last_texture_draw.id, 42);
        EXPECT_FALSE(texture_saw_plain_arrow);  // the design painted the covering square
        EXPECT_FALSE(sig::arrow_override());    // and the thread's override is clear again
        // The design at the palette's phase.
        EXPECT_EQ(px(textured, 50, 50), phase < 0.5f ? rgba8(0, 255, 0, 255) : rgba8(255, 255, 0, 255));
        EXPECT_EQ(px(textured, 26, 26), px(textured, 74, 74));  // the whole inside, not the arrow
        // Shadow and outline are those of the plain fill: every pixel clear of
        // the fill's edge is the same.
        for (std::uint32_t y = 0; y < 100; ++y) {
            for (std::uint32_t x = 0; x < 100; ++x) {
                const float dx = std::fabs((float(x) + 0.5f) / 100.0f - 0.5f);
                const float dy = std::fabs((float(y) + 0.5f) / 100.0f - 0.5f);
                if (std::max(dx, dy) < 0.31f) continue;
                ASSERT_EQ(px(textured, x, y), px(plain, x, y)) << x << "," << y;
            }
        }
    }
}

TEST(PaintRolePaths, TheTextureIsEnlargedToCoverTheShapesNeverShrunk) {
    struct Case {
        float w, h;  // the shape, centred on (0.1, 0.2)
        float factor;  // the texture scale over the canvas scale
    };
    const Case cases[] = {
        {0.2f, 0.3f, 1.0f},    // far smaller than the 0.62 × 1 design box
        {0.62f, 1.0f, 1.0f},   // the box itself
        {1.24f, 0.5f, 2.0f},   // twice as wide
        {0.3f, 1.5f, 1.5f},    // one and a half times as tall
    };
    for (const Case& k : cases) {
        motion::Canvas c = motion_test::canvas(200, 200, {1.0f, 1.0f}, 100.0f);
        const raster::Point corners[] = {{0.1f - k.w / 2, 0.2f - k.h / 2},
                                         {0.1f + k.w / 2, 0.2f - k.h / 2},
                                         {0.1f + k.w / 2, 0.2f + k.h / 2},
                                         {0.1f - k.w / 2, 0.2f + k.h / 2}};
        const raster::Path shape = motion::polygon_path(corners);
        set::paint_role_paths(motion::Pen(c), std::span(&shape, 1), textured_palette(), 0, 0, 0, 1);
        const float f = k.factor * 100.0f;
        EXPECT_NEAR(last_texture_draw.scale, f, 0.01f) << k.w << "x" << k.h;
        // The design box's centre (0.3, 0.5) lands on the shapes' centre.
        EXPECT_NEAR(f * (0.3f + last_texture_draw.origin.x), 100.0f * (0.1f + 1.0f), 0.01f);
        EXPECT_NEAR(f * (0.5f + last_texture_draw.origin.y), 100.0f * (0.2f + 1.0f), 0.01f);
    }
}

TEST(PaintRolePaths, TextureBoundsFollowThePen) {
    // A Pen that moves the shape by (0.4, 0) moves the texture's centre too.
    motion::Canvas c = motion_test::canvas(200, 200, {1.0f, 1.0f}, 100.0f);
    const raster::Path shape = square(0.2f);
    set::paint_role_paths(motion::Pen(c, raster::Transform::from_translate(0.4f, 0.0f)), std::span(&shape, 1),
                          textured_palette(), 0, 0, 0, 1);
    EXPECT_NEAR(100.0f * (0.3f + last_texture_draw.origin.x), 100.0f * (0.4f + 1.0f), 0.01f);
    EXPECT_EQ(px(c, 140, 100), rgba8(0, 255, 0, 255));
    EXPECT_EQ(px(c, 100, 100).a, 0);
}

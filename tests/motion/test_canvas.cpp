/*
 * Tests how Canvas maps design points to pixels, how a Pen's transform composes with that mapping,
 * and how composite_mask blends a colour over premultiplied pixels through a per-pixel coverage
 * mask. The cases cover rounding, clamping, coverage that is zero, negative or NaN, and a mask
 * shorter than the image. The last test ties blend_pixel to composite_mask, so the two give the
 * same bytes for every alpha.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "fixtures.h"
#include "motion/canvas.h"
#include "motion/color.h"
#include "motion/pen.h"

using namespace motion;
using namespace motion_test;

TEST(Canvas, MappingTranslatesByTheOriginThenScales) {
    // A pixel is (point + origin) × scale. So (0, 0) maps to (0.25 × 8, 0.5 × 8) = (2, 4), and (1,
    // 1) maps to (1.25 × 8, 1.5 × 8) = (10, 12).
    const Canvas c = canvas(16, 16, {0.25f, 0.5f}, 8.0f);
    const raster::Transform m = c.mapping();
    EXPECT_EQ(m.map_point({0.0f, 0.0f}), (raster::Point{2.0f, 4.0f}));
    EXPECT_EQ(m.map_point({-0.25f, -0.5f}), (raster::Point{0.0f, 0.0f}));
    EXPECT_EQ(m.map_point({1.0f, 1.0f}), (raster::Point{10.0f, 12.0f}));
}

TEST(Canvas, PenMappingAppliesThePenFirst) {
    Canvas c = canvas(16, 16, {0.25f, 0.5f}, 8.0f);
    // The designs' object lean of −42°.
    const raster::Transform lean = raster::Transform::from_matrix(0.7431448f, 0.6691306f, -0.6691306f, 0.7431448f,
                                                                  0.1f, -0.2f);
    const Pen pen(c, lean);
    for (raster::Point p : {raster::Point{0, 0}, raster::Point{1, 0}, raster::Point{0.3f, -0.7f}}) {
        // The expected point applies the lean first and the canvas mapping second, the order the
        // Pen must reproduce.
        const raster::Point want = c.mapping().map_point(lean.map_point(p));
        const raster::Point got = pen.mapping().map_point(p);
        EXPECT_NEAR(got.x, want.x, 1e-5f);
        EXPECT_NEAR(got.y, want.y, 1e-5f);
    }
    // The identity Pen maps exactly as the canvas does.
    EXPECT_EQ(Pen(c).mapping(), c.mapping());
}

TEST(Canvas, CompositeMaskRoundsAndStaysPremultiplied) {
    // A NaN coverage must leave the pixel as it was, just like zero or negative coverage.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const struct {
        raster::PremultipliedColor before;
        std::uint32_t colour;
        float coverage;
        raster::PremultipliedColor after;
    } cases[] = {
        // c = 128, f = 128/255: half of each channel, halves rounded up.
        {rgba8(0, 0, 0, 0), rgba(200, 100, 50), 0.5f, rgba8(100, 50, 25, 128)},
        // The colour's own alpha scales the coverage the same way.
        {rgba8(0, 0, 0, 0), rgba(200, 100, 50, 128), 1.0f, rgba8(100, 50, 25, 128)},
        {rgba8(0, 0, 0, 0), rgba(200, 100, 50), 2.0f, rgba8(200, 100, 50, 255)},
        {rgba8(0, 0, 255, 255), rgba(255, 0, 0), 0.5f, rgba8(128, 0, 127, 255)},
        {rgba8(10, 20, 30, 40), rgba(200, 100, 50), 0.0f, rgba8(10, 20, 30, 40)},
        {rgba8(10, 20, 30, 40), rgba(200, 100, 50), -1.0f, rgba8(10, 20, 30, 40)},
        {rgba8(10, 20, 30, 40), rgba(200, 100, 50), kNaN, rgba8(10, 20, 30, 40)},
        {rgba8(10, 20, 30, 40), rgba(200, 100, 50, 0), 1.0f, rgba8(10, 20, 30, 40)},
        // round(0.001 × 255) = 0: too faint to change anything.
        {rgba8(10, 20, 30, 40), rgba(200, 100, 50), 0.001f, rgba8(10, 20, 30, 40)},
    };
    for (const auto& t : cases) {
        Canvas c = canvas(1, 1);
        // The single pixel is seeded with the case's premultiplied bytes before compositing.
        c.pixmap.data() = {t.before.r, t.before.g, t.before.b, t.before.a};
        const float m[] = {t.coverage};
        c.composite_mask(t.colour, m);
        EXPECT_EQ(px(c, 0, 0), t.after) << std::hex << t.colour << " " << t.coverage;
    }
}

TEST(Canvas, CompositeMaskTakesOneValuePerPixelInRowOrder) {
    Canvas c = canvas(3, 2);
    // There are five values for six pixels, read at index y × 3 + x. Value 1 lands on (1, 0) and
    // 0.5 on (1, 1), while pixel (2, 1) gets no value and stays clear.
    const std::vector<float> m = {0, 1, 0, 0, 0.5f};  // the last pixel has no value
    c.composite_mask(rgba(200, 100, 50), m);
    EXPECT_EQ(px(c, 1, 0), rgba8(200, 100, 50, 255));
    // Half coverage over a clear pixel gives half of each channel and alpha 128, the same as the
    // first table case.
    EXPECT_EQ(px(c, 1, 1), rgba8(100, 50, 25, 128));
    EXPECT_EQ(px(c, 0, 0).a, 0);
    EXPECT_EQ(px(c, 2, 1).a, 0);
}

TEST(Canvas, BlendPixelMatchesCompositeMaskForEveryCoverage) {
    // Every alpha from 1 to 255 is blended at full coverage both ways, and the two results must
    // match byte for byte.
    for (int a = 1; a < 256; ++a) {
        std::uint8_t pixel[4] = {30, 60, 90, 120};
        blend_pixel(pixel, 200, 100, 50, std::uint8_t(a));
        Canvas c = canvas(1, 1);
        c.pixmap.data() = {30, 60, 90, 120};
        const float m[] = {1.0f};
        c.composite_mask(rgba(200, 100, 50, std::uint8_t(a)), m);
        EXPECT_EQ(px(c, 0, 0), rgba8(pixel[0], pixel[1], pixel[2], pixel[3])) << a;
        // A premultiplied channel can never exceed alpha.
        EXPECT_LE(pixel[0], pixel[3]);
    }
}

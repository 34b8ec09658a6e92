/*
 * Exercises the clickfx drawing primitives, colour helpers, hash and path builders directly on
 * small 40×40 pixmaps, apart from any effect. Each test draws into a fresh blank pixmap or calls a
 * pure helper, then checks thresholds, single pixels, exact colours or path points. The threshold
 * test runs a table of named cases, each pairing a drawing lambda with whether it should paint at
 * all, so both a missed stroke and a stray one fail under the case's name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "clickfx/colors.h"
#include "clickfx/hash.h"
#include "clickfx/paths.h"
#include "clickfx/primitives.h"
#include "picture_probe.h"

using namespace clickfx;
using clickfx_test::is_empty;

namespace {

// Every case gets its own new pixmap, so paint from one case can never make the next one look
// non-empty.
raster::Pixmap blank() { return *raster::Pixmap::create(40, 40); }

// With equal endpoints this gives the two-point, zero-length path used by the "path of one point"
// case.
raster::Path line(float x0, float y0, float x1, float y1) {
    raster::Path p;
    p.move_to(x0, y0);
    p.line_to(x1, y1);
    return p;
}

}  // namespace

// Each pair: just at or under a primitive's threshold (nothing), and just
// over it (something).
TEST(ClickEffectPrimitives, ShapesTooSmallOrTooFaintDrawNothing) {
    // name labels the failure, draws is the expected outcome and draw paints into the pixmap it is
    // given.
    struct Case {
        std::string name;
        bool draws;
        std::function<void(raster::Pixmap&)> draw;
    };
    // The lambdas capture c by reference; the cases array lives in the same scope, so the
    // reference outlives every call.
    const Rgb c = default_color;
    const Case cases[] = {
        {"disc radius 0.2", false, [&](auto& px) { fill_disc(px, 20.5f, 20.5f, 0.2f, c, 1); }},
        {"disc radius 0.25", true, [&](auto& px) { fill_disc(px, 20.5f, 20.5f, 0.25f, c, 1); }},
        {"disc alpha 0.004", false, [&](auto& px) { fill_disc(px, 20, 20, 10, c, 0.004f); }},
        {"disc alpha 0.006", true, [&](auto& px) { fill_disc(px, 20, 20, 10, c, 0.006f); }},
        {"ring radius 0.3", false, [&](auto& px) { stroke_ring(px, 20, 20, 0.3f, 2, c, 1); }},
        {"ring radius 0.35", true, [&](auto& px) { stroke_ring(px, 20, 20, 0.35f, 2, c, 1); }},
        {"ring alpha 0.004", false, [&](auto& px) { stroke_ring(px, 20, 20, 10, 2, c, 0.004f); }},
        {"glow radius 0.5", false, [&](auto& px) { glow_disc(px, 20.5f, 20.5f, 0.5f, c, 1); }},
        {"glow radius 0.8", true, [&](auto& px) { glow_disc(px, 20.5f, 20.5f, 0.8f, c, 1); }},
        {"glow alpha 0.004", false, [&](auto& px) { glow_disc(px, 20, 20, 10, c, 0.004f); }},
        {"line width 0.05", false, [&](auto& px) { stroke_line(px, 5, 20, 35, 20, 0.05f, c, 1); }},
        {"line width 0.1", true, [&](auto& px) { stroke_line(px, 5, 20, 35, 20, 0.1f, c, 1); }},
        {"line alpha 0.004", false, [&](auto& px) { stroke_line(px, 5, 20, 35, 20, 4, c, 0.004f); }},
        {"line of length 0", false, [&](auto& px) { stroke_line(px, 20, 20, 20, 20, 4, c, 1); }},
        {"path of one point", false, [&](auto& px) { stroke_path(px, line(9, 9, 9, 9), 4, c, 1); }},
        {"fill alpha 0.004", false, [&](auto& px) { fill_path(px, polygon_path(20, 20, 10, 4, 0), c, 0.004f); }},
        {"fill alpha 0.006", true, [&](auto& px) { fill_path(px, polygon_path(20, 20, 10, 4, 0), c, 0.006f); }},
        {"absent path", false, [&](auto& px) { fill_path(px, std::nullopt, c, 1); }},
        {"scale 0.009 across", false,
         [&](auto& px) { fill_path(px, transform_path(unit_square(), 20, 20, 0.009f, 10, 0), c, 1); }},
        {"scale 0.009 down", false,
         [&](auto& px) { stroke_path(px, transform_path(unit_square(), 20, 20, 10, -0.009f, 0), 2, c, 1); }},
        {"scale 0.01", true,
         [&](auto& px) { stroke_path(px, transform_path(unit_square(), 20, 20, 10, 0.01f, 0), 2, c, 1); }},
        {"nan radius", false, [&](auto& px) { fill_disc(px, 20, 20, std::nanf(""), c, 1); }},
    };
    // Comparing !is_empty with draws checks both directions: a case that should stay blank and
    // paints fails just as one that should paint and stays blank.
    for (const Case& k : cases) {
        raster::Pixmap px = blank();
        k.draw(px);
        EXPECT_EQ(!is_empty(px), k.draws) << k.name;
    }
}

TEST(ClickEffectPrimitives, AlphaIsCutToAByteAndClamped) {
    struct Case {
        float alpha;
        std::uint8_t byte;
    };
    for (const Case& k : {Case{0.5f, 127}, Case{1.0f, 255}, Case{1.7f, 255}, Case{0.1f, 25}}) {
        raster::Pixmap px = blank();
        fill_disc(px, 20, 20, 15, rgb(255, 255, 255), k.alpha);
        EXPECT_EQ(px.pixel(20, 20), (raster::PremultipliedColor{k.byte, k.byte, k.byte, k.byte})) << k.alpha;
    }
}

// Radius 16 around (20, 20): the centre is near full, 8 pixels out (half the radius) about half,
// 15 pixels out nearly gone, and 17 pixels out, past the radius, untouched.
TEST(ClickEffectPrimitives, GlowFadesFromTheCentreToItsRadius) {
    raster::Pixmap px = blank();
    glow_disc(px, 20, 20, 16, rgb(255, 255, 255), 1);
    const int centre = px.pixel(20, 20).a, half = px.pixel(28, 20).a, rim = px.pixel(35, 20).a;
    EXPECT_GT(centre, 230);
    EXPECT_NEAR(half, 128, 20);
    EXPECT_LT(rim, 20);
    EXPECT_EQ(px.pixel(37, 20).a, 0);
}

// Red by −120 matches red by 240, so negative angles wrap; grey and black have no hue and stay
// put; 360 is the identity. By 180, (232, 74, 44) keeps its largest and smallest channel, and the
// middle becomes 232 + 44 − 74 = 202.
TEST(ClickEffectPrimitives, HueShiftKeepsSaturationAndValue) {
    struct Case {
        Rgb in;
        float degrees;
        Rgb out;
    };
    const Case cases[] = {
        {rgb(255, 0, 0), 120, rgb(0, 255, 0)},
        {rgb(255, 0, 0), 240, rgb(0, 0, 255)},
        {rgb(255, 0, 0), -120, rgb(0, 0, 255)},
        {rgb(128, 128, 128), 73, rgb(128, 128, 128)},
        {rgb(0, 0, 0), 200, rgb(0, 0, 0)},
        {rgb(232, 74, 44), 360, rgb(232, 74, 44)},
        {rgb(232, 74, 44), 180, rgb(44, 202, 232)},
        {rgb(255, 0, 255), 60, rgb(255, 0, 0)},
    };
    for (const Case& k : cases) EXPECT_EQ(hue_shift(k.in, k.degrees), k.out) << std::hex << k.in << " by " << k.degrees;
}

// In both smoke tints blue sits 7 above red and green. mix_white by 0.5 rounds halves up: 0
// becomes 127.5 → 128, 100 becomes 177.5 → 178, and 255 stays.
TEST(ClickEffectPrimitives, SmokeTintAndMixes) {
    EXPECT_EQ(smoke_tint(rgb(0, 0, 0)), rgb(105, 105, 112));
    EXPECT_EQ(smoke_tint(rgb(255, 255, 255)), rgb(182, 182, 189));
    EXPECT_EQ(mix_white(rgb(0, 100, 255), 0.5f), rgb(128, 178, 255));
}

// Pins stream_word for streams 1 to 7 and three rand results to exact values, so any change to the
// hash shows; the loop then checks 5000 spread indices all land in [0, 1).
TEST(ClickEffectPrimitives, HashStreamsAndValues) {
    const std::uint32_t words[] = {0x2B2582D6, 0x564B052C, 0x81708782, 0xAC960A58, 0xD7BB8CAE, 0x02E10F05, 0x2E0691DB};
    for (std::uint32_t k = 1; k <= 7; ++k) EXPECT_EQ(stream_word(k), words[k - 1]) << k;
    // Worked out by hand from the hash's steps.
    EXPECT_FLOAT_EQ(rand(0, stream1), 0.023451149463653564f);
    EXPECT_FLOAT_EQ(rand(5, stream2), 0.8030664920806885f);
    EXPECT_FLOAT_EQ(rand(123456, stream7), 0.6096029877662659f);
    for (std::uint32_t i = 0; i < 5000; ++i) {
        const float r = rand(i * 7919u, stream3);
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

// ellipse_path takes a full width and height (8 and 4), not radii; the heart of size 20 begins at
// its tip, half its size below the centre.
TEST(ClickEffectPrimitives, PathBuildersPlaceTheirPoints) {
    const auto near = [](raster::Point a, float x, float y) { return std::fabs(a.x - x) < 1e-3f && std::fabs(a.y - y) < 1e-3f; };

    const raster::Path arc = arc_path(10, 10, 5, 0, pi);
    ASSERT_EQ(arc.points().size(), 29u);
    EXPECT_TRUE(near(arc.points().front(), 15, 10));
    EXPECT_TRUE(near(arc.points()[14], 10, 15));  // half-way down: angles grow clockwise
    EXPECT_TRUE(near(arc.points().back(), 5, 10));

    for (int n = 3; n <= 6; ++n) {
        const raster::Path poly = polygon_path(10, 10, 4, n, 0);
        EXPECT_EQ(poly.points().size(), std::size_t(n));
        EXPECT_TRUE(near(poly.points().front(), 10, 6)) << n;  // the first corner straight above
    }

    const raster::Path star = star_path(0, 0, 10, 3, 5, 0);
    ASSERT_EQ(star.points().size(), 10u);
    EXPECT_TRUE(near(star.points()[0], 0, -10));
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_NEAR(std::hypot(star.points()[i].x, star.points()[i].y), i % 2 == 0 ? 10.0f : 3.0f, 1e-4f) << i;

    const raster::Path blob = splat_path(0, 0, 20, 8, 11, 3);
    ASSERT_EQ(blob.points().size(), 22u);
    for (std::size_t i = 0; i < 22; ++i) {
        const float r = std::hypot(blob.points()[i].x, blob.points()[i].y);
        if (i % 2 == 1) EXPECT_NEAR(r, 8.0f, 1e-4f);
        else EXPECT_TRUE(r >= 0.72f * 20 - 1e-4f && r < 1.1f * 20) << i << " " << r;
    }
    EXPECT_EQ(splat_path(0, 0, 20, 8, 11, 3).points(), blob.points());
    EXPECT_NE(splat_path(0, 0, 20, 8, 11, 9).points(), blob.points());

    // Scale, then turn, then move: (0.5, 0) → (1, 0) → (0, 1) → (10, 21).
    const auto moved = transform_path(unit_square(), 10, 20, 2, 3, pi / 2);
    ASSERT_TRUE(moved.has_value());
    const raster::Rect box = moved->bounds();
    EXPECT_NEAR(box.left, 10 - 1.5f, 1e-4f);
    EXPECT_NEAR(box.right, 10 + 1.5f, 1e-4f);
    EXPECT_NEAR(box.top, 20 - 1.0f, 1e-4f);
    EXPECT_NEAR(box.bottom, 20 + 1.0f, 1e-4f);

    const auto ellipse = ellipse_path(30, 40, 8, 4);
    ASSERT_TRUE(ellipse.has_value());
    EXPECT_NEAR(ellipse->bounds().width(), 8, 0.5f);
    EXPECT_NEAR(ellipse->bounds().height(), 4, 0.25f);

    const auto heart = heart_path(50, 50, 20, 0);
    ASSERT_TRUE(heart.has_value());
    EXPECT_TRUE(near(heart->points().front(), 50, 60));  // the tip at the bottom
}

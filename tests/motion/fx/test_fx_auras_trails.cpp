/*
 * Tests fx::trail_aura, whose front flag picks one of two passes: trail, rainbow trail and vortex
 * draw behind, sparkles and pixels in front. Each case draws on a fresh Frame, which draw takes by
 * value. It checks that the drawing repeats exactly, that the other pass stays blank, and that t =
 * 0 and t = 1 differ by at most 2 per byte. sparkle_points is checked directly against the field's
 * outside distances, and also on a one-pixel grid.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "box_frame.h"
#include "motion/fx/fx_auras_trails.h"

namespace {

using fx_test::Frame;

motion::Canvas draw(Frame f, FxAura aura, float t, bool front) {
    f.effect.aura = aura;
    fx::trail_aura(f.canvas, f.layer(t), front);
    return std::move(f.canvas);
}

TEST(FxTrailAuras, EachDrawsInItsOwnPassAndJoinsItsLoop) {
    struct Case { FxAura aura; bool front; };
    for (Case c : {Case{FxAura::Trail, false}, Case{FxAura::RainbowTrail, false}, Case{FxAura::Vortex, false},
                   Case{FxAura::Sparkles, true}, Case{FxAura::Pixels, true}}) {
        SCOPED_TRACE(fx::name(c.aura));
        const motion::Canvas a = draw(Frame{}, c.aura, 0.1f, c.front);
        EXPECT_FALSE(motion_test::blank(a));
        EXPECT_EQ(a.pixmap.data(), draw(Frame{}, c.aura, 0.1f, c.front).pixmap.data());
        // Asking for the opposite pass must leave the canvas untouched.
        EXPECT_TRUE(motion_test::blank(draw(Frame{}, c.aura, 0.1f, !c.front))) << "the other pass";
        EXPECT_LE(motion_test::largest_difference(draw(Frame{}, c.aura, 0.0f, c.front),
                                                  draw(Frame{}, c.aura, 1.0f, c.front)),
                  2);
    }
}

TEST(FxTrailAuras, OutlineAurasDrawNothingWithoutEdgePoints) {
    Frame f;
    // Only the edge points are cleared; the field's distance grids are left as they are.
    f.field.edge_points.clear();
    EXPECT_TRUE(motion_test::blank(draw(f, FxAura::Trail, 0.3f, false)));
    EXPECT_TRUE(motion_test::blank(draw(f, FxAura::Pixels, 0.3f, true)));
}

TEST(FxTrailAuras, SparklesKeepToTheBandAroundTheOutline) {
    Frame f;
    const auto points = fx::sparkle_points(f.form.bounds(), f.field);
    ASSERT_FALSE(points.empty());
    // There are at most 9 sparkle points, each 0.05 to 0.22 units outside the form, with seeds in
    // strictly increasing order.
    EXPECT_LE(points.size(), 9u);
    for (const fx::SparklePoint& p : points) {
        // The design point maps to a field cell the same way as to a canvas pixel: add the origin,
        // scale, truncate.
        const auto px = std::uint32_t((p.at.x + f.field.origin.x) * f.field.scale);
        const auto py = std::uint32_t((p.at.y + f.field.origin.y) * f.field.scale);
        const float d = f.field.outside_distance[py * f.field.width + px];
        EXPECT_GE(d, 0.05f);
        EXPECT_LT(d, 0.22f);
    }
    for (std::size_t i = 1; i < points.size(); ++i) EXPECT_LT(points[i - 1].seed, points[i].seed);

    // A one-pixel grid rejects every candidate off it instead of reading past it.
    motion::ShapeField tiny;
    // In a 1 × 1 field at scale 1, every returned point must fall in [0, 1) on both axes, the
    // grid's only cell.
    tiny.width = tiny.height = 1;
    tiny.scale = 1.0f;
    tiny.outside_distance = {0.1f};
    tiny.coverage = tiny.inside_distance = {0.0f};
    for (const fx::SparklePoint& p : fx::sparkle_points(f.form.bounds(), tiny)) {
        EXPECT_TRUE(p.at.x >= 0.0f && p.at.x < 1.0f && p.at.y >= 0.0f && p.at.y < 1.0f);
    }
}

TEST(FxTrailAuras, RainbowTrailIgnoresTheTint) {
    Frame a, b;
    b.palette = fx::tint_palette(FxTint::Matrix, 0.0f);
    EXPECT_EQ(draw(a, FxAura::RainbowTrail, 0.4f, false).pixmap.data(),
              draw(b, FxAura::RainbowTrail, 0.4f, false).pixmap.data());
}

TEST(FxTrailAuras, PixelsStartOnTheOutlineAtFullOpacity) {
    // At t = 0 square 0 has age 0: its corner is one of the edge points.
    Frame f;
    const motion::Canvas c = draw(f, FxAura::Pixels, 0.0f, true);
    const std::size_t n = f.field.edge_points.size();
    // Square 0's edge point is floor(rand(0, 1) × n) taken modulo n, and the modulo keeps the
    // index below n.
    const raster::Point e = f.field.edge_points[std::size_t(std::floor(fx::rand(0, 1) * float(n))) % n];
    // Samples 0.015 units right of and below that corner, which lies inside the square.
    const auto px = std::uint32_t((e.x + 0.015f + f.canvas.origin.x) * f.canvas.scale);
    const auto py = std::uint32_t((e.y + 0.015f + f.canvas.origin.y) * f.canvas.scale);
    EXPECT_EQ(motion_test::alpha_at(c, px, py), 255);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "config/motion.h"
#include "motion/canvas.h"
#include "motion/effects/building_blocks.h"
#include "motion/effects/flames.h"
#include "motion/shape_field.h"

namespace {

constexpr float two_pi = 6.2831855f;

// The flames' own frame: 1.02 × 1.6 design units, tip at (0.28, 0.5).
motion::Canvas flame_canvas(float scale) {
    auto c = motion::Canvas::create(std::uint32_t(std::ceil(1.02f * scale)), std::uint32_t(std::ceil(1.6f * scale)),
                                    raster::Point{0.28f, 0.5f}, scale);
    EXPECT_TRUE(c.ok());
    return std::move(c).value();
}

std::vector<std::uint8_t> flames(MotionKind kind, float t, float scale = 40.0f) {
    motion::Canvas c = flame_canvas(scale);
    motion::draw_flames(c, motion::arrow_polygon_path(), t, motion::flame_palette(kind));
    return c.pixmap.data();
}

TEST(FlameSparks, RiseShrinkAndStartOverEveryLoop) {
    const motion::Spark first = motion::flame_spark(0, 0.0f);
    EXPECT_FLOAT_EQ(first.centre.x, 0.05f);
    EXPECT_FLOAT_EQ(first.centre.y, 0.37f);
    EXPECT_FLOAT_EQ(first.radius, 0.018f);
    EXPECT_EQ(first.age, 0.0f);

    const motion::Spark half = motion::flame_spark(0, 0.5f);
    EXPECT_FLOAT_EQ(half.centre.x, 0.05f + 0.05f * std::sin(0.65f * two_pi));
    EXPECT_NEAR(half.centre.y, -0.03f, 1e-6);
    EXPECT_FLOAT_EQ(half.radius, 0.0126f);

    // Spark 3 at t = 0.6 is 3/7 + 0.6 past a whole loop: age frac(1.0285714).
    EXPECT_NEAR(motion::flame_spark(3, 0.6f).age, 3.0f / 7.0f + 0.6f - 1.0f, 1e-6);
}

TEST(FlameRim, AlphaStaysBetween191And255) {
    for (int i = 0; i < 320; ++i) {
        const std::uint8_t a = motion::flame_rim_alpha(float(i) / 320.0f);
        EXPECT_GE(a, 191);
        EXPECT_LE(a, 255);
    }
}

TEST(FlameHeat, ComesFromTheArrowBelowAndNeverFromOutsideTheField) {
    const motion::Canvas c = flame_canvas(40.0f);
    const motion::ShapeField field = motion::shape_field(c, motion::arrow_polygon_path());
    // Inside the arrow its own cell is at distance 0.
    EXPECT_EQ(motion::flame_heat(field, 0.1f, 0.5f, 0.5f), 1.0f);
    // Just above the tip the arrow lies 0.05 below: the second sample.
    EXPECT_GT(motion::flame_heat(field, 0.01f, -0.05f, 0.5f), 0.0f);
    // Far above the arrow: all twelve samples lie 0.075 or more away.
    EXPECT_EQ(motion::flame_heat(field, 0.1f, -0.7f, 0.5f), 0.0f);
    // Beside the arrow, 0.3 units to its right, nothing below feeds it.
    EXPECT_EQ(motion::flame_heat(field, 0.72f, 0.3f, 0.5f), 0.0f);
    // A column wobbled off the left or right of the field.
    EXPECT_EQ(motion::flame_heat(field, -0.27f, 0.5f, 0.0f), 0.0f);
    EXPECT_EQ(motion::flame_heat(field, 0.73f, 0.5f, 1.0f), 0.0f);
}

TEST(Flames, FireLicksAboveTheTipAndTheBodyStaysDark) {
    const float scale = 40.0f;
    const std::vector<std::uint8_t> px = flames(MotionKind::Hellfire, 0.0f, scale);
    const std::uint32_t w = std::uint32_t(std::ceil(1.02f * scale));
    const auto at = [&](float x, float y) {
        const std::size_t col = std::size_t((x + 0.28f) * scale), row = std::size_t((y + 0.5f) * scale);
        return &px[4 * (row * w + col)];
    };
    // Some fire in the rows above the tip.
    int fire = 0;
    for (std::size_t row = 0; row < std::size_t(0.5f * scale) - 1; ++row)
        for (std::size_t col = 0; col < w; ++col) fire += px[4 * (row * w + col) + 3] != 0;
    EXPECT_GT(fire, 10);
    // The body: the vertical gradient from rgb(48, 30, 24) at the tip to
    // rgb(12, 6, 4) at the bottom, opaque.
    const std::uint8_t* body = at(0.1f, 0.5f);
    EXPECT_EQ(body[3], 255);
    EXPECT_LT(body[0], 48);
    EXPECT_GT(body[0], 12);
    // The bottom rows below the tail stay empty: fire only rises.
    const std::size_t h = px.size() / 4 / w;
    for (std::size_t col = 0; col < w; ++col) EXPECT_EQ(px[4 * ((h - 1) * w + col) + 3], 0) << col;
}

TEST(Flames, TheFourKindsDifferOnlyInColour) {
    for (float t : {0.0f, 0.3125f, 0.75f}) {
        const std::vector<std::uint8_t> hell = flames(MotionKind::Hellfire, t);
        bool colours_differ = false;
        for (MotionKind kind : {MotionKind::BlueFlame, MotionKind::SoulFire, MotionKind::ShadowFlame}) {
            const std::vector<std::uint8_t> other = flames(kind, t);
            ASSERT_EQ(other.size(), hell.size());
            for (std::size_t i = 0; i < hell.size(); i += 4) {
                ASSERT_EQ(other[i + 3], hell[i + 3]) << "alpha of pixel " << i / 4 << " at t = " << t;
                colours_differ = colours_differ || other[i] != hell[i];
            }
        }
        EXPECT_TRUE(colours_differ);
    }
}

TEST(Flames, AFrameIsAPureFunctionOfPhaseAndGeometry) {
    EXPECT_EQ(flames(MotionKind::SoulFire, 0.40625f), flames(MotionKind::SoulFire, 0.40625f));
    EXPECT_NE(flames(MotionKind::SoulFire, 0.40625f), flames(MotionKind::SoulFire, 0.4375f));
}

// Frames share the field made for their geometry: frames of canvases of one
// pixel size but another scale, origin or arrow, drawn in one order and then,
// after more other sizes than are kept, in the other, come out the same.
TEST(Flames, AFrameDoesNotDependOnTheFramesDrawnBefore) {
    const raster::Path arrow = motion::arrow_polygon_path();
    const raster::Path shifted = arrow.transform(raster::Transform::from_translate(0.01f, 0.0f)).value();
    struct Look {
        float scale;
        float origin_x;
        const raster::Path* arrow;
    };
    // All 35 × 54 pixels.
    const Look looks[] = {{33.3f, 0.28f, &arrow}, {33.4f, 0.28f, &arrow}, {33.3f, 0.2812f, &arrow},
                          {33.3f, 0.28f, &shifted}};
    const auto draw = [](const Look& look) {
        auto c = motion::Canvas::create(35, 54, raster::Point{look.origin_x, 0.5f}, look.scale);
        EXPECT_TRUE(c.ok());
        motion::draw_flames(*c, *look.arrow, 0.25f, motion::flame_palette(MotionKind::Hellfire));
        return c->pixmap.data();
    };
    std::vector<std::vector<std::uint8_t>> first;
    for (const Look& look : looks) first.push_back(draw(look));
    for (std::size_t i = 1; i < std::size(looks); ++i) EXPECT_NE(first[i], first[0]) << "look " << i;
    for (float scale : {8.0f, 24.0f, 40.0f, 71.0f, 160.0f}) (void)flames(MotionKind::ShadowFlame, 0.5f, scale);
    for (std::size_t i = std::size(looks); i-- > 0;) EXPECT_EQ(draw(looks[i]), first[i]) << "look " << i;
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fixtures.h"
#include "motion/color.h"
#include "motion/draw.h"
#include "motion/gradient.h"
#include "motion/paths.h"
#include "motion/pen.h"

using namespace motion;
using namespace motion_test;

namespace {

constexpr std::uint32_t kRed = rgba(255, 0, 0);
constexpr std::uint32_t kBlue = rgba(0, 0, 255);

// The first and one-past-last rows in column x whose alpha is at least 128.
std::pair<int, int> solid_rows(const Canvas& c, std::uint32_t x) {
    int first = -1, last = -1;
    for (std::uint32_t y = 0; y < c.height(); ++y) {
        if (alpha_at(c, x, y) >= 128) {
            if (first < 0) first = int(y);
            last = int(y) + 1;
        }
    }
    return {first, last};
}

}  // namespace

TEST(Pen, FillsThroughTheCanvasMapping) {
    // Design square 0 … 1 at origin (0.25, 0.25), scale 8: pixels 2 … 10.
    Canvas c = canvas(16, 16, {0.25f, 0.25f}, 8.0f);
    fill_path(c, rect(0, 0, 1, 1), kRed);
    EXPECT_EQ(px(c, 2, 2), rgba8(255, 0, 0, 255));
    EXPECT_EQ(px(c, 9, 9), rgba8(255, 0, 0, 255));
    EXPECT_EQ(alpha_at(c, 1, 5), 0);
    EXPECT_EQ(alpha_at(c, 10, 5), 0);
}

TEST(Pen, TransformedPenDrawsLikeTheMovedPath) {
    // Numbers exact in binary, so both roads reach the same pixel coordinates.
    const raster::Path shape = heart_path(0.25f);
    Canvas through_pen = canvas(24, 24, {0.5f, 0.5f}, 16.0f);
    Canvas moved = canvas(24, 24, {0.5f, 0.5f}, 16.0f);
    Pen(through_pen, raster::Transform::from_translate(0.25f, 0.375f)).fill(shape, kRed);
    fill_path(moved, translate_path(shape, 0.25f, 0.375f), kRed);
    EXPECT_FALSE(blank(moved));
    EXPECT_EQ(through_pen.pixmap.data(), moved.pixmap.data());

    // A quarter turn stands a flat bar upright: (x, y) → (−y, x).
    Canvas turned = canvas(20, 20, {0.5f, 0.5f}, 10.0f);
    Pen(turned, raster::Transform::from_matrix(0, -1, 1, 0, 0, 0)).fill(rect(0, -0.1f, 1.0f, 0.2f), kRed);
    EXPECT_EQ(alpha_at(turned, 5, 12), 255);  // design (0, 0.75)
    EXPECT_EQ(alpha_at(turned, 12, 5), 0);  // design (0.75, 0), where the bar was
}

TEST(Pen, StrokeWidthIgnoresThePensScale) {
    // A line 1 unit long at y = 1, through a Pen that triples it: pixels 15 … 45
    // at row 30. Width 0.4 × scale 10 = 4 pixels: rows 28 … 31, whatever the Pen.
    Canvas c = canvas(60, 60, {0, 0}, 10.0f);
    Pen(c, raster::Transform::from_scale(3, 3)).stroke(line(0.5f, 1.0f, 1.5f, 1.0f), kRed, 0.4f);
    EXPECT_EQ(solid_rows(c, 30), (std::pair<int, int>{28, 32}));
    EXPECT_EQ(alpha_at(c, 30, 27), 0);
    EXPECT_EQ(alpha_at(c, 30, 32), 0);
    // The path itself did grow: it spans x = 15 … 45 (round caps add 2 px).
    EXPECT_EQ(alpha_at(c, 16, 30), 255);
    EXPECT_EQ(alpha_at(c, 44, 30), 255);
    EXPECT_EQ(alpha_at(c, 10, 30), 0);
    EXPECT_EQ(alpha_at(c, 50, 30), 0);
}

TEST(Pen, DashLengthsFollowTheCanvasScaleOnly) {
    // On 0.5, off 0.5 at scale 10: a 10-pixel period along the line, also when
    // a Pen doubles the path. Width 0.1 (1 px) with round caps reaching ½ px.
    const struct {
        float pen_scale;
        float offset;
        int inked_col, empty_col;
    } cases[] = {{1, 0, 2, 7}, {1, 0.5f, 7, 2}, {2, 0, 12, 17}, {2, 0.25f, 19, 14}};
    for (const auto& t : cases) {
        Canvas c = canvas(90, 10, {0, 0}, 10.0f);
        Pen(c, raster::Transform::from_scale(t.pen_scale, 1.0f))
            .stroke_dashed(line(0.0f, 0.55f, 4.0f, 0.55f), kRed, 0.1f, 0.5f, 0.5f, t.offset);
        EXPECT_GT(alpha_at(c, std::uint32_t(t.inked_col), 5), 200) << t.pen_scale << " " << t.offset;
        EXPECT_EQ(alpha_at(c, std::uint32_t(t.empty_col), 5), 0) << t.pen_scale << " " << t.offset;
    }
    // Dashes the rasteriser refuses draw nothing, not a solid line.
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    for (auto [on, off] : {std::pair{0.0f, 0.0f}, std::pair{-0.5f, 0.5f}, std::pair{kNaN, 0.5f}}) {
        Canvas c = canvas(50, 10, {0, 0}, 10.0f);
        stroke_dashed(c, line(0.0f, 0.5f, 4.0f, 0.5f), kRed, 0.1f, on, off, 0.0f);
        EXPECT_TRUE(blank(c)) << on << " " << off;
    }
}

TEST(Pen, StrokesOfPathsThatCannotBeMappedDrawNothing) {
    const float kInf = std::numeric_limits<float>::infinity();
    Canvas c = canvas(20, 20, {0, 0}, 10.0f);
    stroke_path(c, line(0.0f, 0.5f, kInf, 0.5f), kRed, 0.1f);
    Pen(c, raster::Transform::from_scale(kInf, 1)).stroke(line(0.0f, 0.5f, 1.0f, 0.5f), kRed, 0.1f);
    fill_path(c, rect(0, 0, 1, 1), rgba(255, 0, 0, 0));
    EXPECT_TRUE(blank(c));
}

TEST(Pen, ClippedOperationsStayInsideTheClip) {
    const raster::Path left_half = rect(0, 0, 1, 2);
    Canvas fill = canvas(20, 20, {0, 0}, 10.0f);
    Pen(fill).fill_shader_clipped(left_half, rect(0, 0, 2, 2), raster::Shader::solid(raster_color(kRed)));
    Canvas solid = canvas(20, 20, {0, 0}, 10.0f);
    fill_path_clipped(solid, left_half, rect(0, 0, 2, 2), kRed);
    Canvas stroke = canvas(20, 20, {0, 0}, 10.0f);
    Pen(stroke).stroke_clipped(left_half, line(0, 1, 2, 1), kRed, 0.4f);
    for (const Canvas* c : {&fill, &solid, &stroke}) {
        EXPECT_EQ(alpha_at(*c, 5, 10), 255);
        EXPECT_EQ(alpha_at(*c, 9, 10), 255);
        EXPECT_EQ(alpha_at(*c, 10, 10), 0);
        EXPECT_EQ(alpha_at(*c, 15, 10), 0);
    }
    EXPECT_EQ(fill.pixmap.data(), solid.pixmap.data());
}

TEST(Pen, WithoutAMaskNothingIsDrawn) {
    // No pixels, so no mask: the clipped operations draw nothing rather than
    // drawing unclipped, and nothing reaches outside the empty pixmap.
    Canvas empty;
    empty.scale = 10.0f;
    const Pen pen(empty);
    EXPECT_FALSE(pen.mask(rect(0, 0, 1, 1)).has_value());
    pen.fill_shader_clipped(rect(0, 0, 1, 1), rect(0, 0, 1, 1), raster::Shader::solid(raster_color(kRed)));
    pen.stroke_clipped(rect(0, 0, 1, 1), line(0, 0, 1, 1), kRed, 0.1f);
    pen.shadow(rect(0, 0, 1, 1), 0, 0, 0.1f, kRed);
    EXPECT_TRUE(empty.pixmap.data().empty());

    // A clip that covers nothing leaves everything out.
    Canvas c = canvas(20, 20, {0, 0}, 10.0f);
    fill_path_clipped(c, raster::Path{}, rect(0, 0, 2, 2), kRed);
    Pen(c).stroke_clipped(rect(5, 5, 1, 1), line(0, 1, 2, 1), kRed, 0.4f);
    EXPECT_TRUE(blank(c));
}

TEST(Pen, MaskHoldsThePathsCoverage) {
    Canvas c = canvas(20, 10, {0, 0}, 10.0f);
    const Pen pen(c, raster::Transform::from_translate(0.5f, 0));
    auto mask = pen.mask(rect(0, 0, 0.5f, 1));
    ASSERT_TRUE(mask.has_value());
    EXPECT_EQ(mask->width(), 20u);
    EXPECT_EQ(mask->height(), 10u);
    EXPECT_EQ(mask->value(4, 5), 0);
    EXPECT_EQ(mask->value(5, 5), 255);
    EXPECT_EQ(mask->value(9, 5), 255);
    EXPECT_EQ(mask->value(10, 5), 0);
    // Painting through it is painting through the clip.
    pen.fill_shader_masked(*mask, rect(-1, 0, 4, 1), raster::Shader::solid(raster_color(kBlue)));
    pen.stroke_masked(*mask, line(-1, 0.5f, 3, 0.5f), kRed, 0.2f);
    EXPECT_EQ(px(c, 7, 2), rgba8(0, 0, 255, 255));
    EXPECT_EQ(px(c, 7, 5), rgba8(255, 0, 0, 255));
    EXPECT_EQ(alpha_at(c, 12, 5), 0);
}

TEST(Pen, GradientsAreMappedWithThePath) {
    const ColorStop stops[] = {{0.0f, kRed}, {1.0f, kBlue}};
    // The gradient runs over design x 0 … 1; a Pen moving everything by 1
    // moves it along with the path.
    Canvas c = canvas(40, 4, {0, 0}, 10.0f);
    Pen(c, raster::Transform::from_translate(1, 0))
        .fill_shader(rect(0, 0, 1, 0.4f), linear_shader({0, 0}, {1, 0}, stops));
    EXPECT_EQ(alpha_at(c, 9, 2), 0);
    const auto left = px(c, 10, 2), right = px(c, 19, 2);
    EXPECT_GT(left.r, 230);
    EXPECT_LT(left.b, 25);
    EXPECT_LT(right.r, 25);
    EXPECT_GT(right.b, 230);
}

TEST(Pen, RefusedGradientsPaintTheirFirstStop) {
    const ColorStop two[] = {{0.0f, rgba(10, 200, 30)}, {1.0f, kBlue}};
    const ColorStop one[] = {{0.5f, rgba(10, 200, 30)}};
    const struct {
        const char* name;
        raster::Shader shader;
    } cases[] = {
        {"linear, same points", linear_shader({0.5f, 0.5f}, {0.5f, 0.5f}, two)},
        {"linear, one stop", linear_shader({0, 0}, {1, 0}, one)},
        {"radial, zero radii", radial_shader({0.5f, 0.5f}, 0, {0.5f, 0.5f}, 0, two)},
        {"radial, negative radius", radial_shader({0.5f, 0.5f}, 0, {0.5f, 0.5f}, -1, two)},
        {"radial, not finite", radial_shader({0.5f, std::nanf("")}, 0, {0.5f, 0.5f}, 1, two)},
    };
    for (const auto& t : cases) {
        EXPECT_TRUE(t.shader.is_solid()) << t.name;
        Canvas c = canvas(10, 10, {0, 0}, 10.0f);
        fill_path_paint(c, rect(0, 0, 1, 1), t.shader);
        EXPECT_EQ(px(c, 1, 1), rgba8(10, 200, 30, 255)) << t.name;
        EXPECT_EQ(px(c, 8, 8), rgba8(10, 200, 30, 255)) << t.name;
    }
    // Without any stop there is no first colour: nothing shows.
    Canvas c = canvas(10, 10, {0, 0}, 10.0f);
    fill_path_paint(c, rect(0, 0, 1, 1), linear_shader({0, 0}, {1, 0}, std::span<const ColorStop>{}));
    EXPECT_TRUE(blank(c));
}

TEST(Pen, RadialGradientsPadOrRepeat) {
    // Radial at the centre with radius 0.2: red at the centre, blue at the
    // rim; half a radius past the rim, pad holds blue and repeat is back
    // halfway through the stops.
    const ColorStop stops[] = {{0.0f, kRed}, {1.0f, kBlue}};
    for (auto spread : {raster::SpreadMode::Pad, raster::SpreadMode::Repeat}) {
        Canvas c = canvas(21, 21, {0.525f, 0.525f}, 20.0f);
        fill_path_paint(c, rect(-0.5f, -0.5f, 1, 1), radial_shader({0, 0}, 0, {0, 0}, 0.2f, stops, spread));
        EXPECT_GT(px(c, 10, 10).r, 240);
        const auto beyond = px(c, 10 + 6, 10);  // 0.3 units out
        if (spread == raster::SpreadMode::Pad) {
            EXPECT_EQ(beyond, rgba8(0, 0, 255, 255));
        } else {
            EXPECT_NEAR(beyond.r, 128, 30);
            EXPECT_NEAR(beyond.b, 128, 30);
        }
    }
}

TEST(Pen, StopsConvertForTheRasteriser) {
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const float kInf = std::numeric_limits<float>::infinity();
    const ColorStop stops[] = {
        {1.5f, rgba(255, 0, 0)}, {-0.2f, rgba(0, 51, 0, 102)}, {kNaN, 0}, {kInf, 0}, {0.3f, 0}, {0.0f, 0},
    };
    const auto out = raster_stops(stops);
    ASSERT_EQ(out.size(), 6u);
    const float want[] = {1.0f, 0.0f, 0.0f, 0.0f, 0.3f, 0.0f};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(out[i].position, want[i]) << i;
    EXPECT_EQ(out[0].color.r, 1.0f);
    EXPECT_EQ(out[0].color.a, 1.0f);
    EXPECT_EQ(out[1].color.g, 0.2f);
    EXPECT_EQ(out[1].color.a, 0.4f);
}

#include <gtest/gtest.h>

#include <limits>

#include "fixtures.h"

using namespace raster;
using namespace raster_test;

namespace {

const std::vector<GradientStop> kRedToBlue{{0.0f, kRed}, {1.0f, kBlue}};

// Fills the whole pixmap with the shader.
void paint_all(Pixmap& p, const Shader& shader, const Transform& t = Transform{}) {
    auto inverse = t.invert();
    ASSERT_TRUE(inverse.ok());
    auto area = rect(0, 0, float(p.width()), float(p.height())).transform(*inverse);
    ASSERT_TRUE(area.ok());
    fill_path(p, *area, Paint::from_shader(shader), FillRule::NonZero, t);
}

}  // namespace

TEST(Gradient, RefusalsAreReported) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        morlo::Result<Shader> made;
    } cases[] = {
        {"one stop", Shader::linear_gradient({0, 0}, {10, 0}, {{0, kRed}}, SpreadMode::Pad)},
        {"no stops", Shader::radial_gradient({0, 0}, 0, {0, 0}, 5, {}, SpreadMode::Pad)},
        {"same points", Shader::linear_gradient({3, 3}, {3, 3}, kRedToBlue, SpreadMode::Pad)},
        {"not finite point", Shader::linear_gradient({0, kNaN}, {1, 1}, kRedToBlue, SpreadMode::Pad)},
        {"not finite stop", Shader::linear_gradient({0, 0}, {1, 1}, {{kNaN, kRed}, {1, kBlue}}, SpreadMode::Pad)},
        {"singular transform",
         Shader::linear_gradient({0, 0}, {1, 1}, kRedToBlue, SpreadMode::Pad, Transform::from_scale(0, 1))},
        {"negative radius", Shader::radial_gradient({0, 0}, 0, {0, 0}, -2, kRedToBlue, SpreadMode::Pad)},
        {"zero radii", Shader::radial_gradient({0, 0}, 0, {4, 0}, 0, kRedToBlue, SpreadMode::Pad)},
        {"same circles", Shader::radial_gradient({1, 1}, 3, {1, 1}, 3, kRedToBlue, SpreadMode::Repeat)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.made.ok()) << c.what;
    }
}

TEST(Gradient, PadHoldsTheEndColoursExactly) {
    // Vertical, from y = 2 (red) to y = 8 (blue), on a 1 × 10 strip.
    auto g = Shader::linear_gradient({0, 2}, {0, 8}, kRedToBlue, SpreadMode::Pad);
    ASSERT_TRUE(g.ok());
    Pixmap p = pixmap(1, 10);
    paint_all(p, *g);
    for (std::uint32_t y : {0u, 1u}) EXPECT_EQ(p.pixel(0, y), (PremultipliedColor{255, 0, 0, 255}));
    for (std::uint32_t y : {8u, 9u}) EXPECT_EQ(p.pixel(0, y), (PremultipliedColor{0, 0, 255, 255}));
    // Row 4's centre is halfway: t = 2.5 / 6.
    EXPECT_NEAR(p.pixel(0, 4).r, 255 * (1 - 2.5 / 6), 1.0);
    for (std::uint32_t y = 3; y < 8; ++y) EXPECT_LT(p.pixel(0, y).r, p.pixel(0, y - 1).r);
}

TEST(Gradient, RepeatStartsOverEveryPeriod) {
    auto g = Shader::linear_gradient({0, 0}, {4, 0}, kRedToBlue, SpreadMode::Repeat);
    ASSERT_TRUE(g.ok());
    Pixmap p = pixmap(16, 1);
    paint_all(p, *g);
    for (std::uint32_t x = 0; x + 4 < 16; ++x) EXPECT_EQ(p.pixel(x, 0), p.pixel(x + 4, 0)) << x;
    EXPECT_GT(p.pixel(0, 0).r, p.pixel(3, 0).r);
    // The same gradient padded holds blue past x = 4.
    auto padded = Shader::linear_gradient({0, 0}, {4, 0}, kRedToBlue, SpreadMode::Pad);
    Pixmap q = pixmap(16, 1);
    paint_all(q, *padded);
    EXPECT_EQ(q.pixel(12, 0), (PremultipliedColor{0, 0, 255, 255}));
}

TEST(Gradient, FollowsTheFillTransform) {
    // Gradient along x over 0 … 2 in path units, drawn at scale 4: the ramp
    // spans 8 pixels.
    auto g = Shader::linear_gradient({0, 0}, {2, 0}, kRedToBlue, SpreadMode::Pad);
    Pixmap p = pixmap(12, 1);
    paint_all(p, *g, Transform::from_scale(4, 4));
    EXPECT_EQ(p.pixel(11, 0).b, 255);
    EXPECT_GT(p.pixel(6, 0).r, 0);
    EXPECT_LT(p.pixel(6, 0).r, 255);
}

TEST(Gradient, RadialRunsFromTheCentreOutward) {
    auto g = Shader::radial_gradient({10, 10}, 0, {10, 10}, 8, kRedToBlue, SpreadMode::Pad);
    ASSERT_TRUE(g.ok());
    Pixmap p = pixmap(20, 20);
    paint_all(p, *g);
    // The centre of pixel (10, 10) lies √½ from the gradient's centre.
    EXPECT_NEAR(p.pixel(10, 10).r, 255 * (1 - 0.7071 / 8), 1.5);
    EXPECT_EQ(p.pixel(0, 0), (PremultipliedColor{0, 0, 255, 255}));  // beyond the radius
    EXPECT_EQ(p.pixel(10, 4), p.pixel(4, 10));                      // same distance
}

TEST(Gradient, TwoCircleConeLeavesPixelsOutsideUnpainted) {
    // Circles growing to the right along the x axis: a narrow cone. Points
    // well off the axis lie on no circle.
    auto g = Shader::radial_gradient({2, 30}, 1, {12, 30}, 2, kRedToBlue, SpreadMode::Pad);
    ASSERT_TRUE(g.ok());
    Pixmap p = pixmap(60, 60);
    paint_all(p, *g);
    EXPECT_EQ(alpha(p, 50, 30), 255);
    EXPECT_EQ(alpha(p, 50, 2), 0);
    EXPECT_EQ(p.pixel(12, 30), (PremultipliedColor{0, 0, 255, 255}));  // centre of the end circle, t = 1
}

TEST(Gradient, InterpolatesStraightColours) {
    // Transparent white to opaque white: straight interpolation keeps the
    // colour white all along, so every pixel is grey-free (r = g = b = a).
    auto g = Shader::linear_gradient({0, 0}, {10, 0}, {{0, Color{1, 1, 1, 0}}, {1, Color{1, 1, 1, 1}}}, SpreadMode::Pad);
    Pixmap p = pixmap(10, 1);
    paint_all(p, *g);
    for (std::uint32_t x = 0; x < 10; ++x) {
        const PremultipliedColor c = p.pixel(x, 0);
        EXPECT_EQ(c.r, c.a);
        EXPECT_EQ(c.b, c.a);
    }
}

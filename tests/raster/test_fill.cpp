#include <gtest/gtest.h>

#include <limits>
#include <thread>
#include <vector>

#include "fixtures.h"

using namespace raster;
using namespace raster_test;

TEST(Fill, CoverageFollowsTheCoveredArea) {
    // A rectangle reaching halfway into pixel 1 and a quarter into pixel 3.
    Pixmap p = pixmap(4, 1);
    fill_path(p, rect(0, 0, 1.5f, 1), Paint::from_color(kRed), FillRule::NonZero);
    fill_path(p, rect(3.75f, 0, 1, 1), Paint::from_color(kRed), FillRule::NonZero);
    EXPECT_EQ(p.pixel(0, 0), (PremultipliedColor{255, 0, 0, 255}));
    EXPECT_NEAR(alpha(p, 1, 0), 128, 1);
    EXPECT_EQ(p.pixel(1, 0).r, alpha(p, 1, 0));
    EXPECT_EQ(alpha(p, 2, 0), 0);
    EXPECT_NEAR(alpha(p, 3, 0), 64, 1);
}

TEST(Fill, EvenOddLeavesAHoleWhereNonZeroDoesNot) {
    // Two squares wound the same way, one inside the other.
    Path p = rect(0, 0, 9, 9);
    p.push_path(rect(3, 3, 3, 3));
    for (FillRule rule : {FillRule::NonZero, FillRule::EvenOdd}) {
        Pixmap img = pixmap(9, 9);
        fill_path(img, p, Paint::from_color(kRed), rule);
        EXPECT_EQ(alpha(img, 1, 1), 255);
        EXPECT_EQ(alpha(img, 4, 4), rule == FillRule::EvenOdd ? 0 : 255);
    }
}

TEST(Fill, WithoutAntiAliasingAPixelCountsByItsCentre) {
    const struct {
        float left, right;
        int first, past;  // covered columns [first, past)
    } cases[] = {
        {0.4f, 2.6f, 0, 3},
        {0.5f, 2.5f, 0, 2},  // a centre on the left edge is in, on the right edge out
        {0.6f, 2.4f, 1, 2},
        {1.2f, 1.4f, 0, 0},  // misses every centre
    };
    for (const auto& c : cases) {
        Pixmap p = pixmap(4, 1);
        Paint paint = Paint::from_color(kRed);
        paint.anti_alias = false;
        fill_path(p, rect(c.left, 0, c.right - c.left, 1), paint, FillRule::NonZero);
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(alpha(p, x, 0), x >= c.first && x < c.past ? 255 : 0) << c.left << ".." << c.right << " x " << x;
        }
    }
}

TEST(Fill, AliasedNeighboursShareTheirEdgeWithoutGapOrOverlap) {
    // Two triangles splitting a square along a diagonal: every pixel centre
    // goes to exactly one of them.
    Path a, b;
    a.move_to(0.3f, 0.2f);
    a.line_to(9.7f, 0.2f);
    a.line_to(0.3f, 9.9f);
    a.close();
    b.move_to(9.7f, 0.2f);
    b.line_to(9.7f, 9.9f);
    b.line_to(0.3f, 9.9f);
    b.close();
    Pixmap p = pixmap(10, 10);
    Paint half = Paint::from_color(Color{1, 1, 1, 0.5f});
    half.anti_alias = false;
    fill_path(p, a, half, FillRule::NonZero);
    fill_path(p, b, half, FillRule::NonZero);
    for (std::uint32_t y = 0; y < 10; ++y) {
        for (std::uint32_t x = 0; x < 10; ++x) {
            // 128 once, 192 twice.
            const bool inside = y < 10 && x < 10 && y + 0.5f > 0.2f && y + 0.5f < 9.9f && x + 0.5f > 0.3f && x + 0.5f < 9.7f;
            EXPECT_EQ(alpha(p, x, y), inside ? 128 : 0) << x << "," << y;
        }
    }
}

TEST(Fill, TransformPlacesThePath) {
    Pixmap p = pixmap(8, 8);
    fill_path(p, rect(0, 0, 1, 1), Paint::from_color(kRed), FillRule::NonZero,
              Transform::from_translate(2, 3).pre_scale(3, 2));
    for (std::uint32_t y = 0; y < 8; ++y) {
        for (std::uint32_t x = 0; x < 8; ++x) {
            EXPECT_EQ(alpha(p, x, y), x >= 2 && x < 5 && y >= 3 && y < 5 ? 255 : 0) << x << "," << y;
        }
    }
}

TEST(Fill, BlendsSourceOverAndErasesDestinationOut) {
    Pixmap p = pixmap(2, 1);
    p.fill(kBlue);
    fill_path(p, rect(0, 0, 1, 1), Paint::from_color(Color::from_rgba8(255, 0, 0, 128)), FillRule::NonZero);
    EXPECT_EQ(p.pixel(0, 0), (PremultipliedColor{128, 0, 127, 255}));

    Paint eraser = Paint::from_color(Color{0, 0, 0, 1});
    eraser.blend_mode = BlendMode::DestinationOut;
    fill_path(p, rect(1, 0, 0.5f, 1), eraser, FillRule::NonZero);  // half coverage erases half
    EXPECT_NEAR(alpha(p, 1, 0), 127, 1);
    EXPECT_NEAR(p.pixel(1, 0).b, 127, 1);
    EXPECT_EQ(p.pixel(1, 0).r, 0);
    EXPECT_TRUE(premultiplied(p));
}

TEST(Fill, UnusableInputDrawsNothingAndHugeInputEnds) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    Pixmap p = pixmap(8, 8);
    Path nan_path;
    nan_path.move_to(0, 0);
    nan_path.line_to(kNaN, 8);
    nan_path.line_to(8, 8);
    fill_path(p, nan_path, Paint::from_color(kRed), FillRule::NonZero);
    fill_path(p, rect(0, 0, 8, 8), Paint::from_color(kRed), FillRule::NonZero, Transform::from_scale(kNaN, 1));
    fill_path(p, Path{}, Paint::from_color(kRed), FillRule::NonZero);
    EXPECT_TRUE(blank(p));

    // Far outside the fixed-point range, and a curve with absurd control
    // points: both must come back quickly and cover the pixmap sensibly.
    fill_path(p, rect(-1e30f, -1e30f, 2e30f, 2e30f), Paint::from_color(kRed), FillRule::NonZero);
    EXPECT_EQ(alpha(p, 4, 4), 255);
    Path wild;
    wild.move_to(0, 0);
    wild.cubic_to(1e35f, -1e35f, -1e35f, 1e35f, 8, 8);
    wild.close();
    Pixmap q = pixmap(8, 8);
    fill_path(q, wild, Paint::from_color(kRed), FillRule::NonZero);
    fill_path(q, wild, Paint::from_color(kRed), FillRule::NonZero, Transform::from_scale(1e3f, 1e3f));
    EXPECT_TRUE(premultiplied(q));
}

TEST(Fill, ThreadsDrawingAtOnceGetTheSamePixels) {
    auto draw = [] {
        Pixmap p = pixmap(40, 40);
        auto circle = Path::circle(20, 20, 15);
        auto g = Shader::radial_gradient({20, 20}, 0, {20, 20}, 15, {{0, kRed}, {1, kBlue}}, SpreadMode::Pad);
        EXPECT_TRUE(circle.ok() && g.ok());
        for (int k = 0; k < 20; ++k) {
            fill_path(p, *circle, Paint::from_shader(*g), FillRule::NonZero, Transform::from_rotate_at(k * 7.0f, 20, 20));
            Stroke s;
            s.width = 1.5f + k * 0.1f;
            stroke_path(p, *circle, Paint::from_color(Color{0, 1, 0, 0.3f}), s);
        }
        return p.take_data();
    };
    const std::vector<std::uint8_t> expected = draw();
    std::vector<std::vector<std::uint8_t>> results(4);
    std::vector<std::thread> threads;
    for (auto& r : results) threads.emplace_back([&r, &draw] { r = draw(); });
    for (auto& t : threads) t.join();
    for (const auto& r : results) EXPECT_EQ(r, expected);
}

// A fill drawn again is laid from the coverage kept the first times, into a
// pixmap or a mask; it must come out as a fill drawn afresh whatever paint,
// mask or blend it is laid with, and a fill that differs in anything that
// shapes it (path, rule, transform, smoothing, the size drawn on) must never
// take another's coverage. The fresh drawings are made on a new thread,
// which has kept nothing.
TEST(Fill, RepeatedFillsDrawAsIfFresh) {
    Path path;
    path.move_to(6.2f, 30.5f);
    path.line_to(20.1f, 4.7f);
    path.cubic_to(30, 10, 40, 20, 33.3f, 38.9f);
    path.close();
    (void)path.push_circle(24.0f, 24.0f, 9.5f);
    Path moved = path;
    moved.line_to(33.3f, 38.8f);
    const Transform turned{0.8f, -0.6f, 0.6f, 0.8f, 10.0f, -2.0f};
    const Paint red = Paint::from_color(kRed);
    Paint faint = Paint::from_color(Color{0.1f, 0.7f, 0.3f, 0.5f});
    faint.blend_mode = BlendMode::DestinationOut;
    Paint sharp = red;
    sharp.anti_alias = false;
    auto gradient = Shader::linear_gradient({0, 0}, {48, 48}, {{0, kRed}, {1, kBlue}}, SpreadMode::Pad);
    ASSERT_TRUE(gradient.ok());
    const Paint shaded = Paint::from_shader(*gradient);
    Mask m = mask(48, 48);
    m.fill_path(rect(0, 0, 30, 48), FillRule::NonZero, true, Transform{});

    enum class Into { Pixmap, MaskUnion, MaskIntersection };
    struct Draw {
        const Path* path;
        FillRule rule;
        Transform transform;
        std::uint32_t size;
        const Paint* paint;
        bool masked;
        Into into;
    };
    const Draw draws[] = {
        {&path, FillRule::NonZero, Transform{}, 48, &red, false, Into::Pixmap},
        {&path, FillRule::NonZero, Transform{}, 48, &faint, true, Into::Pixmap},
        {&path, FillRule::NonZero, Transform{}, 48, &shaded, false, Into::Pixmap},
        {&path, FillRule::NonZero, Transform{}, 48, &red, false, Into::MaskUnion},
        {&path, FillRule::NonZero, Transform{}, 48, &red, false, Into::MaskIntersection},
        {&path, FillRule::EvenOdd, Transform{}, 48, &red, false, Into::Pixmap},
        {&path, FillRule::NonZero, Transform{}, 48, &sharp, false, Into::Pixmap},
        {&moved, FillRule::NonZero, Transform{}, 48, &red, false, Into::Pixmap},
        {&path, FillRule::NonZero, turned, 48, &red, false, Into::Pixmap},
        {&path, FillRule::NonZero, Transform{}, 40, &red, false, Into::Pixmap},
        {&path, FillRule::NonZero, Transform{}, 40, &red, false, Into::MaskUnion},
    };
    const auto draw = [&](const Draw& d) {
        // Something below, so that blending and the mask's union show.
        const Path below = rect(3, 5, 30, 20);
        if (d.into != Into::Pixmap) {
            Mask target = mask(d.size, d.size);
            target.fill_path(below, FillRule::NonZero, true, Transform::from_scale(1.0f, 1.3f));
            if (d.into == Into::MaskUnion) target.fill_path(*d.path, d.rule, d.paint->anti_alias, d.transform);
            else target.intersect_path(*d.path, d.rule, d.paint->anti_alias, d.transform);
            return target.data();
        }
        Pixmap p = pixmap(d.size, d.size);
        fill_path(p, below, Paint::from_color(Color{0.3f, 0.3f, 0.9f, 1.0f}), FillRule::NonZero,
                  Transform::from_scale(1.0f, 1.3f));
        fill_path(p, *d.path, *d.paint, d.rule, d.transform, d.masked ? &m : nullptr);
        return p.data();
    };
    expect_repeats_draw_as_fresh(std::size(draws), [&](std::size_t i) { return draw(draws[i]); });
}

/*
 * Tests for the shape builders and path movers, checking verb sequences, point positions and
 * bounds, and what filling and stroking a two-point polygon draw. Y grows downward, so positive
 * angles turn clockwise on screen and the star's first point (0, −1) is straight up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "fixtures.h"
#include "motion/color.h"
#include "motion/draw.h"
#include "motion/paths.h"

using namespace motion;
using namespace motion_test;
using raster::PathVerb;
using raster::Point;

TEST(PolygonPath, TwoPointsMakeAClosedSegment) {
    const Point points[] = {{0.2f, 0.5f}, {1.8f, 0.5f}};
    const raster::Path path = polygon_path(points);
    EXPECT_EQ(path.verbs(), verbs({PathVerb::Move, PathVerb::Line, PathVerb::Close}));
    Canvas filled = canvas(20, 10, {0, 0}, 10.0f);
    fill_path(filled, path, rgba(255, 0, 0));
    EXPECT_TRUE(blank(filled));
    Canvas stroked = canvas(20, 10, {0, 0}, 10.0f);
    // Width 0.2 at scale 10 is 2 pixels centred on y = 5, so row 4 is covered and row 2 stays
    // empty, while filling the zero-area shape draws nothing.
    stroke_path(stroked, path, rgba(255, 0, 0), 0.2f);
    EXPECT_EQ(alpha_at(stroked, 10, 4), 255);
    EXPECT_EQ(alpha_at(stroked, 10, 2), 0);
    EXPECT_TRUE(polygon_path(std::span<const Point>{}).empty());
}

TEST(StarPath, AlternatesOuterAndInnerFromStraightUp) {
    const raster::Path star = star_path(1.0f, 0.5f, 0.0f, 5);
    // Five points give ten vertices alternating between radius 1 and 0.5, each π/5 from the last.
    ASSERT_EQ(star.points().size(), 10u);
    EXPECT_EQ(star.verbs().front(), PathVerb::Move);
    EXPECT_EQ(star.verbs().back(), PathVerb::Close);
    expect_near(star.points()[0], {0.0f, -1.0f});
    const float second = -half_pi + pi / 5.0f;
    expect_near(star.points()[1], {0.5f * std::cos(second), 0.5f * std::sin(second)});
    for (std::size_t i = 0; i < 10; ++i) {
        const Point p = star.points()[i];
        EXPECT_NEAR(std::hypot(p.x, p.y), i % 2 == 0 ? 1.0f : 0.5f, 1e-6f) << i;
    }
    // A rotation turns the first point clockwise on screen.
    expect_near(star_path(1.0f, 0.5f, half_pi, 5).points()[0], {1.0f, 0.0f});
}

TEST(HeartPath, SpansItsSizeWithThePointAtTheBottom) {
    const raster::Path heart = heart_path(1.0f);
    EXPECT_EQ(heart.verbs(), verbs({PathVerb::Move, PathVerb::Cubic, PathVerb::Cubic, PathVerb::Cubic,
                                    PathVerb::Cubic, PathVerb::Close}));
    const raster::Rect b = heart.bounds();
    EXPECT_FLOAT_EQ(b.left, -1.0f);
    EXPECT_FLOAT_EQ(b.right, 1.0f);
    EXPECT_FLOAT_EQ(b.bottom, 0.9f);
    EXPECT_EQ(heart.points().front(), (Point{0.0f, 0.9f}));
    // One move followed by four cubics of three points each puts the end of the second cubic at
    // index 6.
    EXPECT_EQ(heart.points()[6], (Point{0.0f, -0.5f}));  // the dip between the lobes
}

TEST(MovedPaths, TranslateAndRotateAboutACentre) {
    const raster::Path dot = line(1.0f, 0.0f, 2.0f, 1.0f);
    const raster::Path moved = translate_path(dot, 0.5f, -0.25f);
    EXPECT_EQ(moved.points()[0], (Point{1.5f, -0.25f}));
    EXPECT_EQ(moved.points()[1], (Point{2.5f, 0.75f}));
    const struct {
        float degrees, cx, cy;
        Point first, second;
    } cases[] = {
        {90.0f, 0.0f, 0.0f, {0.0f, 1.0f}, {-1.0f, 2.0f}},  // (1, 0) → (0, 1): clockwise on screen
        {90.0f, 1.0f, 1.0f, {2.0f, 1.0f}, {1.0f, 2.0f}},
        {-90.0f, 0.0f, 0.0f, {0.0f, -1.0f}, {1.0f, -2.0f}},
        {180.0f, 1.5f, 0.5f, {2.0f, 1.0f}, {1.0f, 0.0f}},
    };
    // Rotation maps p to c + R(p − c); 180° about (1.5, 0.5) sends (1, 0) to (2, 1) and (2, 1) to
    // (1, 0).
    for (const auto& t : cases) {
        const raster::Path turned = rotate_path(dot, t.degrees, t.cx, t.cy);
        expect_near(turned.points()[0], t.first, 1e-5f);
        expect_near(turned.points()[1], t.second, 1e-5f);
    }
    // Copies that would not be finite come back empty and draw nothing.
    EXPECT_TRUE(translate_path(dot, std::numeric_limits<float>::infinity(), 0).empty());
}

TEST(RingArcPath, SevenPointsOnTheLowerHalf) {
    // Seven points from 0 to π are π/6 apart on radius 0.32, so index 3 sits at π/2, (0, 0.32),
    // and every y is non-negative, the lower half on screen.
    const raster::Path arc = ring_arc_path(0.0f, pi);
    ASSERT_EQ(arc.points().size(), 7u);
    EXPECT_EQ(arc.verbs().back(), PathVerb::Line);  // open
    expect_near(arc.points().front(), {0.32f, 0.0f});
    expect_near(arc.points().back(), {-0.32f, 0.0f});
    expect_near(arc.points()[3], {0.0f, 0.32f});
    for (const Point& p : arc.points()) {
        EXPECT_GE(p.y, -1e-6f);
        EXPECT_NEAR(std::hypot(p.x, p.y), 0.32f, 1e-6f);
    }
}

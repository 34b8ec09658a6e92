/*
 * Checks the fixed geometry of the rounded arrow, the per-thread square that can replace it, and
 * the small path, gradient and rotation helpers used by the designs. The arrow tests read its
 * points by index, so they pin the exact layout: the tip first, then three points per rounded
 * corner. The override test leaves no override behind, because other tests expect `arrow_path()`
 * to return the arrow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"

namespace {

using raster::PathVerb;
using raster::Point;

// Corners of the replacement square in the order the override path is expected to visit them,
// starting at (-3, -3).
std::vector<Point> square_points() { return {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}}; }

// Matches the override square exactly: one Move, three Lines and a Close over `square_points()`.
bool is_square(const raster::Path& p) {
    return p.verbs() == std::vector<PathVerb>{PathVerb::Move, PathVerb::Line, PathVerb::Line, PathVerb::Line,
                                              PathVerb::Close} &&
           p.points() == square_points();
}

// Cheap fingerprint of the arrow: Move + 6 × (Line, Quad) + Close gives 14 verbs, and the tip plus
// 6 × 3 corner points gives 19 points, starting at the tip (0, 0).
bool is_rounded_arrow(const raster::Path& p) {
    return p.verbs().size() == 14 && p.points().size() == 19 && p.points().front() == Point{0.0f, 0.0f};
}

TEST(ArrowPath, SixRoundedCornersAndASharpTip) {
    const raster::Path arrow = sig::arrow_path();
    std::vector<PathVerb> verbs{PathVerb::Move};
    // Each of the six corners adds a Line to its first cut point, then a Quad through the corner.
    for (int k = 0; k < 6; ++k) verbs.insert(verbs.end(), {PathVerb::Line, PathVerb::Quad});
    verbs.push_back(PathVerb::Close);
    ASSERT_EQ(arrow.verbs(), verbs);

    // Per corner: line end, the corner as control point, curve end.
    const float expected[6][3][2] = {
        {{0, 0.795f}, {0, 0.84f}, {0.033866f, 0.810367f}},
        {{0.184948f, 0.678170f}, {0.2f, 0.665f}, {0.207476f, 0.683550f}},
        {{0.318180f, 0.958262f}, {0.335f, 1.0f}, {0.376674f, 0.983022f}},
        {{0.428326f, 0.961978f}, {0.47f, 0.945f}, {0.452738f, 0.903443f}},
        {{0.342672f, 0.638470f}, {0.335f, 0.62f}, {0.355f, 0.62f}},
        {{0.555f, 0.62f}, {0.6f, 0.62f}, {0.568706f, 0.587663f}},
    };
    const std::vector<Point>& pts = arrow.points();
    EXPECT_EQ(pts[0], (Point{0, 0}));
    for (int k = 0; k < 6; ++k) {
        for (int j = 0; j < 3; ++j) {
            // Point 0 is the tip, so corner k's three points start at index 1 + 3k.
            const Point p = pts[1 + 3 * k + j];
            EXPECT_NEAR(p.x, expected[k][j][0], 1e-6) << "corner " << k + 1 << " point " << j;
            EXPECT_NEAR(p.y, expected[k][j][1], 1e-6) << "corner " << k + 1 << " point " << j;
        }
    }
    // The control points reach the polygon's extremes exactly.
    EXPECT_EQ(arrow.bounds(), (raster::Rect{0.0f, 0.0f, 0.6f, 1.0f}));
}

TEST(ArrowPath, InnerCornersAreCutLessThanOuterOnes) {
    const raster::Path arrow = sig::arrow_path();
    const std::vector<Point>& pts = arrow.points();
    for (int k = 1; k <= 6; ++k) {
        const Point corner = sig::arrow_polygon[k];
        // Corners 2 and 5 are the inner ones. For corner 2 at (0.2, 0.665), the cut point
        // (0.184948, 0.678170) lies hypot(0.015052, 0.01317) ≈ 0.02 away.
        const float want = (k == 2 || k == 5) ? 0.02f : 0.045f;
        // Both the line end and the curve end of a corner must be the cut distance from the
        // polygon vertex; `arrow_polygon[k]` lines up with corner k because index 0 is the tip.
        for (const Point& cut : {pts[1 + 3 * (k - 1)], pts[3 + 3 * (k - 1)]}) {
            EXPECT_NEAR(std::hypot(cut.x - corner.x, cut.y - corner.y), want, 1e-6) << "corner " << k;
        }
    }
}

TEST(ArrowOverride, BelongsToTheThreadThatSetIt) {
    EXPECT_FALSE(sig::arrow_override().has_value());
    sig::override_arrow_with_square();
    sig::override_arrow_with_square();  // replaces, never stacks
    EXPECT_TRUE(is_square(sig::arrow_path()));

    bool other_thread_sees_arrow = false;
    // The lambda runs on a new thread, which must still get the rounded arrow while this thread's
    // square is active.
    std::thread([&] { other_thread_sees_arrow = is_rounded_arrow(sig::arrow_path()); }).join();
    EXPECT_TRUE(other_thread_sees_arrow);

    sig::clear_arrow_override();
    EXPECT_FALSE(sig::arrow_override().has_value());
    EXPECT_TRUE(is_rounded_arrow(sig::arrow_path()));
}

TEST(DesignHelpers, SparklePointsOnTheAxesWithANarrowWaist) {
    const raster::Path s = sig::sparkle_path(0, 0, 1);
    EXPECT_EQ(s.verbs(), (std::vector<PathVerb>{PathVerb::Move, PathVerb::Quad, PathVerb::Quad, PathVerb::Quad,
                                                PathVerb::Quad, PathVerb::Close}));
    const std::vector<Point> want{{0, -1},        {0.22f, -0.22f}, {1, 0},         {0.22f, 0.22f}, {0, 1},
                                  {-0.22f, 0.22f}, {-1, 0},        {-0.22f, -0.22f}, {0, -1}};
    EXPECT_EQ(s.points(), want);
}

TEST(DesignHelpers, Arc24IsAnOpenPolylineOf25Points) {
    // The 24 steps span 0 to π, so point 12 is at π/2. It lands on +y, which is downward in y-down
    // screen space.
    const raster::Path arc = sig::arc_path24(0, 0, 1, 0, 3.1415927f);
    ASSERT_EQ(arc.points().size(), 25u);
    EXPECT_EQ(arc.verbs().back(), PathVerb::Line);
    const auto near = [](Point p, Point q) { return std::abs(p.x - q.x) < 1e-6f && std::abs(p.y - q.y) < 1e-6f; };
    EXPECT_TRUE(near(arc.points()[0], {1, 0}));
    EXPECT_TRUE(near(arc.points()[12], {0, 1})) << "clockwise on screen: through +y";
    EXPECT_TRUE(near(arc.points()[24], {-1, 0}));
}

TEST(DesignHelpers, GradientStopPositionsAreLimitedAndNaNGoesToZero) {
    const motion::ColorStop stops[] = {
        {1.5f, 0xFF0000FFu}, {-0.2f, 0xFF00FF00u}, {std::nanf(""), 0x80FF0000u}, {0.4f, 0x00000000u}};
    // Positions are clamped to [0, 1] and NaN becomes 0. The first and third stops show that alpha
    // is the top byte and red the lowest.
    const auto out = sig::gradient_stops(stops);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].position, 1.0f);
    EXPECT_EQ(out[0].color.r, 1.0f);
    EXPECT_EQ(out[0].color.g, 0.0f);
    EXPECT_EQ(out[0].color.a, 1.0f);
    EXPECT_EQ(out[1].position, 0.0f);
    EXPECT_EQ(out[2].position, 0.0f);
    EXPECT_FLOAT_EQ(out[2].color.a, 128.0f / 255.0f);
    EXPECT_EQ(out[3].position, 0.4f);
}

TEST(DesignHelpers, RotationTurnsClockwiseOnScreen) {
    // A quarter turn takes (1, 0) to (0, 1), the same clockwise sense as the arc.
    const Point p = sig::rotation(1.5707964f).map_point({1, 0});
    EXPECT_NEAR(p.x, 0.0f, 1e-6);
    EXPECT_NEAR(p.y, 1.0f, 1e-6);
    const Point lean = sig::object_lean.map_point({0, 1});
    EXPECT_GT(lean.x, 0.0f) << "the object's far end leans to the lower right";
    EXPECT_GT(lean.y, 0.0f);
}

}  // namespace

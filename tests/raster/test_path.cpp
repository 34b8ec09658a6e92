/*
 * Checks how Path is built and how Transform does its arithmetic. Tests read paths back through
 * verbs, points and bounds, and through the morlo::Result that builders and transform return,
 * which is not ok when the geometry is unusable. Transform tests map single points to pin down
 * rotation direction, the order of concatenation, skew and inversion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fixtures.h"

using namespace raster;
using namespace raster_test;

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
}  // namespace

TEST(Path, BoundsTakeInControlPoints) {
    Path p;
    p.move_to(0, 0);
    p.cubic_to(-3, 5, 10, -4, 2, 1);
    // Rect holds left, top, right, bottom. The box comes from the control points (−3, 5) and (10,
    // −4) as well as the end points, and an empty path gives the default Rect.
    EXPECT_EQ(p.bounds(), (Rect{-3, -4, 10, 5}));
    EXPECT_EQ(Path{}.bounds(), Rect{});
}

TEST(Path, SegmentsWithoutMoveStartAtTheLastContourStart) {
    Path p;
    p.line_to(1, 1);  // starts at (0, 0)
    p.move_to(5, 5);
    p.line_to(6, 5);
    p.close();
    p.line_to(7, 7);  // starts again at (5, 5)
    // The expected verbs are Move, Line, Move, Line, Close, Move, Line. The points are (0,0),
    // (1,1), (5,5), (6,5), (5,5), (7,7); Close adds no point, so index 4 is the start of the
    // second contour, inserted again.
    ASSERT_EQ(p.verbs().size(), 7u);
    EXPECT_EQ(p.verbs()[0], PathVerb::Move);
    EXPECT_EQ(p.points()[0], (Point{0, 0}));
    EXPECT_EQ(p.verbs()[5], PathVerb::Move);
    EXPECT_EQ(p.points()[4], (Point{5, 5}));

    Path q;
    q.move_to(1, 1);
    q.move_to(2, 2);  // a move after a move replaces it
    EXPECT_EQ(q.verbs().size(), 1u);
    EXPECT_EQ(q.points()[0], (Point{2, 2}));
}

TEST(Path, BuildersRefuseUnusableGeometry) {
    EXPECT_FALSE(Path::circle(0, 0, 0).ok());
    EXPECT_FALSE(Path::circle(0, 0, -1).ok());
    EXPECT_FALSE(Path::circle(kNaN, 0, 1).ok());
    EXPECT_FALSE(Path::oval(0, 0, 0, 3).ok());
    EXPECT_FALSE(Path::oval(0, 0, 3, kInf).ok());
    EXPECT_FALSE(Path::rect(0, 0, -1, 3).ok());
    EXPECT_FALSE(Path::rect(0, kNaN, 1, 3).ok());
    // A zero width is accepted for a rectangle, but a zero radius or a zero oval size is refused.
    EXPECT_TRUE(Path::rect(0, 0, 0, 3).ok());  // a line, still a rectangle

    Path p;
    EXPECT_FALSE(p.push_circle(0, 0, -1).ok());
    EXPECT_TRUE(p.empty());  // a refused shape adds nothing
}

TEST(Path, CircleAndOvalSpanTheirBox) {
    auto c = Path::circle(10, 20, 5);
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c->bounds(), (Rect{5, 15, 15, 25}));
    EXPECT_EQ(c->verbs().back(), PathVerb::Close);
    auto o = Path::oval(1, 2, 6, 4);
    ASSERT_TRUE(o.ok());
    EXPECT_EQ(o->bounds(), (Rect{1, 2, 7, 6}));
}

TEST(Path, TransformMapsEveryPointAndRefusesNonFiniteResults) {
    Path p = rect(0, 0, 2, 1);
    // The scale is applied first: (0,0)–(2,1) becomes (0,0)–(4,2), and the move gives (3,4)–(7,6).
    auto moved = p.transform(Transform::from_translate(3, 4).pre_scale(2, 2));
    ASSERT_TRUE(moved.ok());
    EXPECT_EQ(moved->bounds(), (Rect{3, 4, 7, 6}));

    const Transform bad[] = {Transform::from_scale(kNaN, 1), Transform::from_translate(kInf, 0),
                             Transform::from_scale(std::numeric_limits<float>::max(), 1).post_scale(10, 1)};
    for (const Transform& t : bad) {
        auto r = p.transform(t);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), "Path is not finite after the transform");
    }
    Path nan_path;
    nan_path.move_to(kNaN, 0);
    nan_path.line_to(1, 1);
    EXPECT_FALSE(nan_path.transform(Transform{}).ok());
}

TEST(Transform, RotationIsClockwiseOnScreenAndConcatOrderHolds) {
    // Screen y grows downward, so 90° takes (1,0) to (0,1), which looks clockwise.
    const Point p = Transform::from_rotate(90).map_point({1, 0});
    EXPECT_NEAR(p.x, 0.0f, 1e-6f);
    EXPECT_NEAR(p.y, 1.0f, 1e-6f);

    const Point q = Transform::from_rotate_at(180, 5, 5).map_point({6, 5});
    EXPECT_NEAR(q.x, 4.0f, 1e-5f);
    EXPECT_NEAR(q.y, 5.0f, 1e-5f);

    // pre_concat applies its argument first, post_concat after.
    const Transform scale = Transform::from_scale(2, 3);
    const Transform move = Transform::from_translate(1, 1);
    // With pre_concat the scale comes first: (1,1) → (2,3) → (3,4). With post_concat the move
    // comes first: (2,2) → (4,6).
    EXPECT_EQ(move.pre_concat(scale).map_point({1, 1}), (Point{3, 4}));
    EXPECT_EQ(move.post_concat(scale).map_point({1, 1}), (Point{4, 6}));
    EXPECT_EQ(scale.post_translate(1, 1), move.pre_concat(scale));

    const Transform skew = Transform::from_skew(0.5f, 0);
    // A skew of 0.5 shifts x by 0.5·y, so (0,2) goes to (1,2).
    EXPECT_EQ(skew.map_point({0, 2}), (Point{1, 2}));
}

TEST(Transform, InvertRoundTripsAndRefusesSingularMatrices) {
    // The determinant is 2·3 − 1·(−1) = 7, which is non-zero, so the matrix has an inverse.
    const Transform t = Transform::from_matrix(2, 1, -1, 3, 5, -7);
    auto inv = t.invert();
    ASSERT_TRUE(inv.ok());
    const Point back = inv->map_point(t.map_point({3, 4}));
    EXPECT_NEAR(back.x, 3.0f, 1e-5f);
    EXPECT_NEAR(back.y, 4.0f, 1e-5f);

    EXPECT_FALSE(Transform::from_scale(0, 1).invert().ok());
    // The determinant is 1·4 − 2·2 = 0, so like the zero scale it has no inverse.
    EXPECT_FALSE(Transform::from_matrix(1, 2, 2, 4, 0, 0).invert().ok());
    EXPECT_FALSE(Transform::from_translate(kNaN, 0).invert().ok());
}

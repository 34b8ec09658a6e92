#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "motion/color.h"
#include "motion/draw.h"
#include "motion/fixtures.h"
#include "motion/kit/sig_paths.h"
#include "motion/paths.h"

using namespace motion;
using namespace motion_test;
using raster::PathVerb;
using raster::Point;

TEST(RoundedPolygonPath, CutsEachCornerButNeverPastHalfAnEdge) {
    // A square of side 0.1 with r = 0.2: every cut stops at the middle of its
    // edge, so the lines between the four arcs have no length.
    const Point square[] = {{0, 0}, {0.1f, 0}, {0.1f, 0.1f}, {0, 0.1f}};
    const raster::Path round = sig::rounded_polygon_path(square, 0.2f);
    EXPECT_EQ(round.verbs(), verbs({PathVerb::Move, PathVerb::Quad, PathVerb::Line, PathVerb::Quad, PathVerb::Line,
                                    PathVerb::Quad, PathVerb::Line, PathVerb::Quad, PathVerb::Close}));
    const std::vector<Point> want = {
        {0, 0.05f}, {0, 0}, {0.05f, 0},          // corner 0: from its entry, through it, to its exit
        {0.05f, 0}, {0.1f, 0}, {0.1f, 0.05f},    // corner 1, entered by a line of no length
        {0.1f, 0.05f}, {0.1f, 0.1f}, {0.05f, 0.1f},
        {0.05f, 0.1f}, {0, 0.1f}, {0, 0.05f},
    };
    ASSERT_EQ(round.points().size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) expect_near(round.points()[i], want[i]);

    // A small radius cuts r along each edge of a long triangle.
    const Point triangle[] = {{0, 0}, {1, 0}, {0, 1}};
    const raster::Path cut = sig::rounded_polygon_path(triangle, 0.1f);
    expect_near(cut.points()[0], {0.0f, 0.1f});
    expect_near(cut.points()[2], {0.1f, 0.0f});
    expect_near(cut.points()[3], {0.9f, 0.0f});
    const float step = 0.1f / std::sqrt(2.0f);
    expect_near(cut.points()[5], {1.0f - step, step});
}

TEST(RoundedPolygonPath, RadiusZeroIsThePlainPolygon) {
    const Point shape[] = {{0.1f, 0.1f}, {1.7f, 0.3f}, {1.2f, 1.8f}, {0.4f, 1.2f}};
    Canvas plain = canvas(20, 20, {0, 0}, 10.0f);
    Canvas rounded = canvas(20, 20, {0, 0}, 10.0f);
    fill_path(plain, polygon_path(shape), rgba(0, 128, 255));
    fill_path(rounded, sig::rounded_polygon_path(shape, 0.0f), rgba(0, 128, 255));
    EXPECT_FALSE(blank(plain));
    EXPECT_EQ(plain.pixmap.data(), rounded.pixmap.data());
}

TEST(SigPaths, HelpHookAndArc) {
    const raster::Path hook = sig::help_hook_path(0.5f);
    EXPECT_EQ(hook.verbs(), verbs({PathVerb::Move, PathVerb::Cubic, PathVerb::Cubic}));
    EXPECT_EQ(hook.points().front(), (Point{-0.055f, 0.5f - 0.045f}));
    EXPECT_EQ(hook.points()[3], (Point{0.06f, 0.5f - 0.045f}));
    EXPECT_EQ(hook.points().back(), (Point{0.0f, 0.5f + 0.035f}));

    const raster::Path arc = sig::arc_path28(1.0f, 2.0f, 0.5f, 0.0f, pi);
    ASSERT_EQ(arc.points().size(), 29u);
    EXPECT_EQ(arc.verbs().back(), PathVerb::Line);
    expect_near(arc.points().front(), {1.5f, 2.0f});
    expect_near(arc.points()[14], {1.0f, 2.5f});
    expect_near(arc.points().back(), {0.5f, 2.0f});
}

#include <gtest/gtest.h>

#include <cmath>

#include "motion/sig/designs.h"
#include "motion/sig/red_lacquer.h"
#include "object_frames.h"
#include "raster/path.h"

namespace {

using sig_test::draw;
using sig_test::Room;
using sig_test::turned;

constexpr Room room{1.12f, 1.3f, 0.12f, 0.1f};
constexpr raster::Transform lean{0.8987941f, 0.4383712f, -0.4383712f, 0.8987941f, 0.0f, 0.0f};

TEST(RedLacquer, TierOutlineBowsAndFlares) {
    const raster::Path p = sig::lacquer_tier_path(0.12f, 0.3f, 0.33f, 0.66f);
    using V = raster::PathVerb;
    const std::vector<V> verbs{V::Move, V::Quad, V::Line, V::Line, V::Quad, V::Line, V::Close};
    EXPECT_EQ(p.verbs(), verbs);
    const raster::Rect b = p.bounds();
    EXPECT_FLOAT_EQ(b.left, -0.33f);
    EXPECT_FLOAT_EQ(b.right, 0.33f);
    EXPECT_FLOAT_EQ(b.top, 0.26f);     // top control point 0.04 above the corners
    EXPECT_FLOAT_EQ(b.bottom, 0.70f);  // bottom control point 0.04 below
    // The side runs to 0.9 of the bottom half-width, 0.05 above the bottom.
    EXPECT_FLOAT_EQ(p.points()[3].x, 0.9f * 0.33f);
    EXPECT_FLOAT_EQ(p.points()[3].y, 0.66f - 0.05f);
}

TEST(RedLacquer, LacquerRedOverTheWholeStackAndNothingAboveTheTip) {
    for (const float t : {0.0f, 0.1f, 0.205f, 0.6f}) {
        const auto f = draw(sig::draw_red_lacquer, room, t);
        // Top piece, middle tier and bottom tier, each well inside.
        for (const raster::Point p : {raster::Point{0.0f, 0.25f}, {0.0f, 0.58f}, {0.25f, 0.78f}}) {
            const auto c = f.at(turned(lean, p));
            EXPECT_EQ(c[3], 255) << t;
            EXPECT_GT(c[0], 2 * c[1]) << t;  // red, not grey or gold
        }
        EXPECT_EQ(f.at(turned(lean, {0.0f, -0.06f}))[3], 0) << t;
    }
}

TEST(RedLacquer, TheStackSpringsUpThenHangsLowThenSettles) {
    // A point just under the bottom tier's resting edge: covered at rest,
    // uncovered when the tier is raised by 0.12, covered when it hangs lowest.
    const raster::Point below = turned(lean, {0.0f, 0.95f});
    EXPECT_EQ(draw(sig::draw_red_lacquer, room, 0.0f).at(below)[3], 255);
    EXPECT_LT(draw(sig::draw_red_lacquer, room, 0.1f).at(below)[3], 120);
    const raster::Point low = turned(lean, {0.0f, 1.0f});
    EXPECT_EQ(draw(sig::draw_red_lacquer, room, 0.205f).at(low)[3], 255);
    EXPECT_LT(draw(sig::draw_red_lacquer, room, 0.0f).at(low)[3], 255);
}

TEST(RedLacquer, ShineLightsTheTopPieceOnlyWhileItPasses) {
    // At t ≈ 0.5436 the shine's centre line is x + y = 0.2.
    const raster::Point p = turned(lean, {0.08f, 0.22f});
    const int rest = draw(sig::draw_red_lacquer, room, 0.98f).brightness(p);
    EXPECT_GT(draw(sig::draw_red_lacquer, room, 0.5436f).brightness(p), rest + 20);
    EXPECT_EQ(draw(sig::draw_red_lacquer, room, 0.3f).brightness(p), rest);
}

}  // namespace

/*
 * Checks the bamboo design from its parts up. The test first checks the single leaf outline and
 * then how a twig of leaves sways from a stem point. It ends with whole frames drawn straight
 * through draw_bamboo, where pixels are read at object points passed through the object lean.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "motion/sig/bamboo.h"
#include "motion/sig/designs.h"
#include "object_frames.h"

namespace {

using raster::PathVerb;
using raster::Point;
using sig_test::on_object;

// Width, height and origin in design units; at 100 pixels per unit this is a 124 by 124 pixel
// canvas.
constexpr sig_test::Room bamboo_room{1.24f, 1.24f, 0.12f, 0.26f};

// Three leaves. The first value is each leaf's rest angle in degrees (leaf 0 comes out at −30 at t
// = 0), and the second is its length, which the sway test reads back as twig[k].length.
constexpr std::array<sig::Leaf, 3> twig{{{-30.0f, 0.46f, 0.075f}, {-66.0f, 0.4f, 0.068f}, {-4.0f, 0.3f, 0.055f}}};

// The path is Move p0, Quad through p1 to p2, Quad through p3 to p4, Close, so p2 is the tip and
// p1 and p3 bow the two sides.
TEST(LeafPath, ALensAlongXWidestJustBeforeItsMiddle) {
    const raster::Path leaf = sig::leaf_path(0.46f, 0.075f);
    EXPECT_EQ(leaf.verbs(), (std::vector<PathVerb>{PathVerb::Move, PathVerb::Quad, PathVerb::Quad, PathVerb::Close}));
    const auto& p = leaf.points();
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0], (Point{0.0f, 0.0f}));
    EXPECT_EQ(p[2], (Point{0.46f, 0.0f}));
    // The curve's middle (s = 1/2) is where it is widest.
    const float mid_x = 0.5f * p[1].x + 0.25f * p[2].x;
    // A quad at s = 1/2 is 0.25·p0 + 0.5·p1 + 0.25·p2, and p0 is the origin. So 0.2185 = 0.5·p1.x
    // + 0.115 gives p1.x = 0.207, just short of half the length (0.23).
    EXPECT_NEAR(mid_x, 0.2185f, 1e-6f);
    // With p2.y = 0, each side's bulge is half of p1.y or p3.y: 0.0375, half the width of 0.075.
    EXPECT_NEAR(0.5f * p[1].y, -0.0375f, 1e-6f);
    EXPECT_NEAR(0.5f * p[3].y, 0.0375f, 1e-6f);
}

TEST(BambooLeaves, SwayAboutTheirRestAnglesFromTheStem) {
    struct Case {
        float t;
        std::array<float, 3> degrees;
    };
    // At t = 0 leaf 0 sits exactly on its rest angle, while leaves 1 and 2 are already swung off
    // theirs.
    const Case cases[] = {{0.0f, {-30.0f, -54.61f, 6.91f}}, {0.25f, {-21.0f, -65.28f, -12.93f}}};
    const Point stem{0.16f, 0.52f};
    for (const Case& c : cases) {
        const std::vector<raster::Path> leaves = sig::bamboo_leaves(twig, 0, c.t, stem);
        ASSERT_EQ(leaves.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            const Point root = leaves[k].points()[0];
            const Point tip = leaves[k].points()[2];
            EXPECT_NEAR(root.x, stem.x, 1e-6f);
            EXPECT_NEAR(root.y, stem.y, 1e-6f);
            // atan2 gives radians, and dividing by π/180 turns them into degrees to compare with
            // the table.
            const float angle = std::atan2(tip.y - root.y, tip.x - root.x) / 0.017453292f;
            EXPECT_NEAR(angle, c.degrees[k], 0.01f) << "t " << c.t << " leaf " << k;
            // Swaying only turns a leaf about its root; its root-to-tip distance stays the leaf's
            // length.
            EXPECT_NEAR(std::hypot(tip.x - root.x, tip.y - root.y), twig[k].length, 1e-5f);
        }
    }
    // The first index shifts every leaf's sway phase.
    const auto shifted = sig::bamboo_leaves(std::span(twig).subspan(1), 1, 0.0f, stem);
    EXPECT_EQ(shifted[0].points(), sig::bamboo_leaves(twig, 0, 0.0f, stem)[1].points());
}

TEST(Bamboo, ShineTravelsDownTheStalkAndRests) {
    // A point on the stalk in the object's own frame, carried onto the canvas by the object lean.
    const Point p = on_object({0.04f, 0.55f});
    const int resting = sig_test::draw(sig::draw_bamboo, bamboo_room, 0.1f).brightness(p);
    const int passing = sig_test::draw(sig::draw_bamboo, bamboo_room, 0.5f).brightness(p);
    // Brightness is r + g + b, so the passing band must add more than 60 levels in all.
    EXPECT_GT(passing, resting + 60);
    // The cut face is pale straw, the foot dark green.
    const sig_test::Frame f = sig_test::draw(sig::draw_bamboo, bamboo_room, 0.0f);
    const auto face = f.at(on_object({0.016f, 0.02f}));
    EXPECT_EQ(face[3], 255);
    EXPECT_GT(face[0], 200);
    const auto foot = f.at(on_object({0.085f, 1.13f}));
    EXPECT_EQ(foot[3], 255);
    EXPECT_LT(foot[0] + foot[1] + foot[2], 150);
}

}  // namespace

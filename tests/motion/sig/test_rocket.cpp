/*
 * Checks the rocket design in two ways. It checks the outline that sig::rocket_flame_path builds
 * for the flame. It also samples colours from one drawn frame at the flame root, the porthole
 * glass and the nose cap, each mapped from object to screen coordinates by on_object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "motion/sig/designs.h"
#include "motion/sig/rocket.h"
#include "object_frames.h"

namespace {

using raster::PathVerb;
using raster::Point;
using sig_test::on_object;

constexpr sig_test::Room rocket_room{1.32f, 1.36f, 0.12f, 0.12f};

TEST(RocketFlamePath, HangsFromTheNozzleToAPointOnTheAxis) {
    // With half width 0.085 and length 0.25, the outline starts at the nozzle's left corner (y
    // 0.76). Point 3, the end of the first cubic, is its lowest point, 0.25 further down on the
    // axis. It closes at the right corner.
    const raster::Path flame = sig::rocket_flame_path(0.085f, 0.25f);
    EXPECT_EQ(flame.verbs(), (std::vector<PathVerb>{PathVerb::Move, PathVerb::Cubic, PathVerb::Cubic, PathVerb::Close}));
    const auto& p = flame.points();
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(p[0], (Point{-0.085f, 0.76f}));
    EXPECT_EQ(p[3], (Point{0.0f, 0.76f + 0.25f}));
    EXPECT_EQ(p[6], (Point{0.085f, 0.76f}));
    const raster::Rect box = flame.bounds();
    EXPECT_FLOAT_EQ(box.left, -0.085f);
    EXPECT_FLOAT_EQ(box.right, 0.085f);
}

TEST(Rocket, FlameAndPortholeAtTheirPlaces) {
    const sig_test::Frame f = sig_test::draw(sig::draw_rocket, rocket_room, 0.0f);
    // Flame length at t = 0 is about 0.271: 0.1 below the nozzle, clear of
    // the hull's shadow, it is hot orange-yellow.
    const auto root = f.at(on_object({0.0f, 0.86f}));
    EXPECT_EQ(root[3], 255);
    EXPECT_GT(root[0], 240);
    EXPECT_GT(root[1], 140);
    EXPECT_LT(root[2], root[1]);
    const auto glass = f.at(on_object({0.02f, 0.4f}));
    EXPECT_GT(glass[2], glass[0] + 60);  // blue glass
    const auto cap = f.at(on_object({0.0f, 0.1f}));
    EXPECT_GT(cap[0], cap[2] + 100);  // red nose cap
}

}  // namespace

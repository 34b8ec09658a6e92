#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "motion/sig/design_helpers.h"
#include "motion/sig/designs.h"
#include "motion/sig/pencil_rocket_ice_cream.h"
#include "object_frames.h"

namespace {

using raster::PathVerb;
using raster::Point;

constexpr sig_test::Room pencil_room{1.06f, 1.14f, 0.12f, 0.12f};
constexpr sig_test::Room rocket_room{1.32f, 1.36f, 0.12f, 0.12f};
constexpr sig_test::Room ice_cream_room{1.12f, 1.2f, 0.12f, 0.12f};

Point on_object(Point p) { return sig_test::turned(sig::object_lean, p); }

TEST(RocketFlamePath, HangsFromTheNozzleToAPointOnTheAxis) {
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

// The lean is read from where the eraser lands: the middle of the pencil's
// far end, 1.08 down its axis.
TEST(Pencil, WigglesAboutTheLean) {
    struct Case {
        float t;
        float degrees;
    };
    // At the quarter and three-quarter loop the two wiggles add up to
    // +2.2 − 0.8 and −2.2 + 0.8 degrees.
    for (const Case c : {Case{0.0f, -42.0f}, Case{0.5f, -42.0f}, Case{0.25f, -40.6f}, Case{0.75f, -43.4f}}) {
        const sig_test::Frame f = sig_test::draw(sig::draw_pencil, pencil_room, c.t);
        const float r = c.degrees * 0.017453292f;
        const Point eraser{-1.08f * std::sin(r), 1.08f * std::cos(r)};
        const auto pink = f.at(eraser);
        EXPECT_EQ(pink[3], 255) << c.t;
        EXPECT_GT(pink[0], pink[1] + 40) << c.t;  // pink: red well above green
    }
    // One degree of difference is visible in the eraser's position.
    const sig_test::Frame still = sig_test::draw(sig::draw_pencil, pencil_room, 0.0f);
    const sig_test::Frame tipped = sig_test::draw(sig::draw_pencil, pencil_room, 0.25f);
    EXPECT_GT(sig_test::max_difference(still, tipped), 100);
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

TEST(IceCream, CherryBobsAndSprinklesTwinkle) {
    // The cherry's centre is at y 1.072 at t = 0.25 and 1.048 at t = 0.75;
    // 0.006 below its bottom at t = 0.75 is cherry red only at t = 0.25.
    const Point below = on_object({0.03f, 1.048f + 0.065f + 0.006f});
    const auto low = sig_test::draw(sig::draw_ice_cream, ice_cream_room, 0.25f).at(below);
    const auto high = sig_test::draw(sig::draw_ice_cream, ice_cream_room, 0.75f).at(below);
    EXPECT_GT(low[3], 200);
    EXPECT_GT(low[0], low[1] + 100);
    EXPECT_LT(high[3], low[3]);
    // Sprinkle 0, white on pink, is at full alpha at t = 0.25 and faintest
    // at t = 0.75: there the pink shows through and its green drops.
    const Point sprinkle = on_object({-0.12f, 0.74f});
    const auto bright = sig_test::draw(sig::draw_ice_cream, ice_cream_room, 0.25f).at(sprinkle);
    const auto faint = sig_test::draw(sig::draw_ice_cream, ice_cream_room, 0.75f).at(sprinkle);
    EXPECT_GT(bright[1], faint[1] + 20);
}

}  // namespace

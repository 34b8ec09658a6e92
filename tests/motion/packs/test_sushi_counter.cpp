#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "motion/kit/design_helpers.h"
#include "motion/packs/designs.h"
#include "motion/packs/sushi_counter.h"
#include "motion/pipeline/draw_motion_frame.h"
#include "motion/sig/designs.h"
#include "motion/sig/object_frames.h"

namespace {

using raster::PathVerb;
using raster::Point;
using sig_test::Frame;

constexpr sig_test::Room onigiri_room{1.02f, 1.24f, 0.12f, 0.12f};
constexpr sig_test::Room nigiri_room{1.0f, 1.06f, 0.12f, 0.12f};
constexpr sig_test::Room chopsticks_room{0.95f, 1.36f, 0.24f, 0.12f};

Point on_nigiri(Point p) { return sig_test::turned(sig::object_lean, p); }

TEST(SushiPaths, SliceAndFatStripe) {
    const raster::Path slice = packs::nigiri_slice_path();
    EXPECT_EQ(slice.verbs(), (std::vector<PathVerb>{PathVerb::Move, PathVerb::Quad, PathVerb::Line, PathVerb::Quad,
                                                    PathVerb::Line, PathVerb::Quad, PathVerb::Line, PathVerb::Quad,
                                                    PathVerb::Close}));
    EXPECT_EQ(slice.points().front(), (Point{0.0f, 0.0f}));
    EXPECT_EQ(slice.points()[5], (Point{0.02f, 1.02f}));
    EXPECT_EQ(slice.points().back(), (Point{0.0f, 0.0f}));

    const raster::Path stripe = packs::fat_stripe_path(0.5f);
    EXPECT_EQ(stripe.verbs(), (std::vector<PathVerb>{PathVerb::Move, PathVerb::Quad}));
    EXPECT_EQ(stripe.points(), (std::vector<Point>{{-0.2f, 0.55f}, {0.0f, 0.47f}, {0.2f, 0.56f}}));
}

TEST(SushiCounter, NoLongerStandIns) {
    for (const std::uint8_t id : {34, 35, 36}) EXPECT_FALSE(!motion::motion_drawn(Motion::of_sig(id))) << int(id);
}

TEST(Chopstick, LacquerBlackTipAndWidth) {
    // One stick straight down +y from the hotspot.
    const auto stick = [](motion::Canvas& canvas, float) {
        packs::draw_chopstick(motion::Pen(canvas), {0.0f, 0.0f}, {0.0f, 1.0f});
    };
    const Frame f = sig_test::draw(stick, sig_test::Room{0.4f, 1.3f, 0.2f, 0.1f}, 0.0f);
    const auto tip = f.at({0.0f, 0.1f});
    const auto body = f.at({0.0f, 0.5f});
    EXPECT_EQ(tip[3], 255);
    EXPECT_LT(tip[0] + tip[1] + tip[2], 200);
    EXPECT_EQ(body[3], 255);
    EXPECT_GT(body[0], 2 * body[1]);  // red lacquer
    // Half-width 0.011 at the tip growing to 0.03 at the thick end: at 0.5
    // the stick reaches about 0.019 from its axis, with the shadow on the
    // lower right, so only its blurred fringe reaches the left.
    EXPECT_LT(f.at({-0.04f, 0.5f})[3], 40);
    EXPECT_EQ(f.at({0.0f, -0.05f})[3], 0);
}

TEST(Chopsticks, FirstTipClosesInAndSnapsFlash) {
    // The first stick's tip region at t = 0 (gap 0.15), a little along it.
    const Point open_tip{-0.111f, 0.106f};
    const Frame open = sig_test::draw(packs::draw_chopsticks, chopsticks_room, 0.0f);
    const Frame shut = sig_test::draw(packs::draw_chopsticks, chopsticks_room, 0.5f);
    EXPECT_GT(open.at(open_tip)[3], 200);
    EXPECT_LT(shut.at(open_tip)[3], 40);
    // Shut: gap 0.04, tip at (−0.03632, 0.01676).
    EXPECT_GT(shut.at({-0.026f, 0.04f})[3], 200);

    // A snap stroke left of the tips at t = 0.35 (f = 1/2); none at 0.2.
    const Point snap{-0.089f, 0.02f};
    EXPECT_GT(sig_test::draw(packs::draw_chopsticks, chopsticks_room, 0.35f).at(snap)[3], 100);
    EXPECT_EQ(sig_test::draw(packs::draw_chopsticks, chopsticks_room, 0.2f).at(snap)[3], 0);
    EXPECT_EQ(sig_test::draw(packs::draw_chopsticks, chopsticks_room, 0.32f).at(snap)[3], 0);
}

TEST(Nigiri, SparklesTwinkleHalfALoopApart) {
    struct Case {
        float t;
        bool first, second;
    };
    const Point first{0.06f, 0.3f};
    const Point second{-0.05f, 0.72f};
    for (const Case c : {Case{0.0f, false, true}, Case{0.5f, true, false}}) {
        const Frame f = sig_test::draw(packs::draw_nigiri, nigiri_room, c.t);
        const auto a = f.at(on_nigiri(first));
        const auto b = f.at(on_nigiri(second));
        // White where a sparkle is; salmon (blue well below red) where not.
        EXPECT_EQ(a[2] > 230, c.first) << c.t;
        EXPECT_EQ(b[2] > 230, c.second) << c.t;
    }
}

TEST(Nigiri, GleamSlidesDownTheSlice) {
    const Point mid = on_nigiri({0.0f, 0.5f});
    // Centre y = 1.3·S((t − 0.15)/0.5) − 0.15: 0.5 at t = 0.4, off the slice at t = 0.
    EXPECT_GT(sig_test::draw(packs::draw_nigiri, nigiri_room, 0.4f).brightness(mid),
              sig_test::draw(packs::draw_nigiri, nigiri_room, 0.0f).brightness(mid) + 60);
}

TEST(Onigiri, NoriBandSesameAndTip) {
    const Frame f = sig_test::draw(packs::draw_onigiri, onigiri_room, 0.0f);
    // Identity pen at t = 0: the nori's middle, inside the lower edge.
    const auto nori = f.at({0.42f, 0.67f});
    EXPECT_EQ(nori[3], 255);
    EXPECT_LT(nori[0] + nori[1] + nori[2], 200);
    EXPECT_GT(nori[1], nori[0]);  // green-black
    const auto seed = f.at({0.22f, 0.24f});
    EXPECT_LT(seed[0] + seed[1] + seed[2], 200);
    const auto rice = f.at({0.3f, 0.3f});
    EXPECT_GT(rice[0] + rice[1] + rice[2], 600);
    // The rounded tip sits on the hotspot; nothing up and left of it.
    EXPECT_EQ(f.at({-0.03f, -0.03f})[3], 0);
}

TEST(Onigiri, SquashesAndStretchesAboutTheTip) {
    // c = 0.2 at t = 0.25 (wider, shorter) and −0.2 at t = 0.75 (narrower,
    // taller): the right corner, the body's widest point, moves.
    const Frame wide = sig_test::draw(packs::draw_onigiri, onigiri_room, 0.25f);
    const Frame narrow = sig_test::draw(packs::draw_onigiri, onigiri_room, 0.75f);
    const auto columns_covered = [](const Frame& f) {
        int most = 0;
        for (std::uint32_t y = 0; y < f.canvas.height(); ++y)
            for (std::uint32_t x = 0; x < f.canvas.width(); ++x)
                if (f.bytes()[4 * (std::size_t(y) * f.canvas.width() + x) + 3] > 250) most = std::max(most, int(x));
        return most;
    };
    EXPECT_GT(columns_covered(wide), columns_covered(narrow));
}

}  // namespace

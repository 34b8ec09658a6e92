#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "motion/kit/design_helpers.h"
#include "motion/packs/cathedral.h"
#include "motion/packs/designs.h"
#include "motion/pipeline/draw_motion_frame.h"
#include "motion/sig/designs.h"
#include "motion/sig/object_frames.h"

namespace {

using raster::PathVerb;
using raster::Point;
using sig_test::Frame;

constexpr sig_test::Room glass_room{0.98f, 1.42f, 0.12f, 0.12f};
constexpr sig_test::Room spire_room{1.08f, 1.16f, 0.12f, 0.12f};
constexpr sig_test::Room arch_room{1.02f, 1.34f, 0.14f, 0.12f};

constexpr raster::Transform arch_lean{0.882948f, 0.469472f, -0.469472f, 0.882948f, 0.0f, 0.0f};

Point on_spire(Point p) { return sig_test::turned(sig::object_lean, p); }

TEST(CathedralPaths, LancetArchRunsApexSpringingBase) {
    const raster::Path arch = packs::lancet_arch_path(0.1f, 0.2f, 0.4f, 1.0f);
    EXPECT_EQ(arch.verbs(), (std::vector<PathVerb>{PathVerb::Move, PathVerb::Cubic, PathVerb::Line, PathVerb::Line,
                                                   PathVerb::Line, PathVerb::Cubic, PathVerb::Close}));
    const std::vector<Point> want{{0.0f, 0.1f},  {0.09f, 0.22f}, {0.2f, 0.28f}, {0.2f, 0.4f},  {0.2f, 1.0f},
                                  {-0.2f, 1.0f}, {-0.2f, 0.4f},  {-0.2f, 0.28f}, {-0.09f, 0.22f}, {0.0f, 0.1f}};
    const auto& got = arch.points();
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-6f) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-6f) << i;
    }

    const raster::Path bell = packs::spire_bell_path();
    EXPECT_EQ(bell.verbs(), (std::vector<PathVerb>{PathVerb::Move, PathVerb::Quad, PathVerb::Quad, PathVerb::Line,
                                                   PathVerb::Line, PathVerb::Close}));
    EXPECT_EQ(bell.points()[2], (Point{0.0f, 0.76f}));
    EXPECT_EQ(bell.points()[6], (Point{-0.038f, 0.862f}));
}

TEST(Cathedral, NoLongerStandIns) {
    for (const std::uint8_t id : {31, 32, 33}) EXPECT_FALSE(!motion::motion_drawn(Motion::of_sig(id))) << int(id);
}

TEST(StainedGlass, CastLightCyclesTheGlassColours) {
    // Below the tail, beyond the black shadow: only the coloured cast lands here.
    const Point cast{0.43f, 1.12f};
    const auto red_now = sig_test::draw(packs::draw_stained_glass, glass_room, 0.0f).at(cast);
    const auto blue_next = sig_test::draw(packs::draw_stained_glass, glass_room, 0.125f).at(cast);
    const auto halfway = sig_test::draw(packs::draw_stained_glass, glass_room, 0.0625f).at(cast);
    EXPECT_GT(red_now[3], 0);
    EXPECT_GT(red_now[0], 2 * red_now[2]);  // #D6203C
    EXPECT_GT(blue_next[2], 2 * blue_next[0]);  // #285ADC
    EXPECT_EQ(red_now[3], blue_next[3]);
    // The even mix of the two: red and blue both between their ends.
    EXPECT_LT(halfway[0], red_now[0]);
    EXPECT_GT(halfway[2], red_now[2]);
}

TEST(StainedGlass, WaveOfLightRunsRoundThePanes) {
    const Point pane0{0.235f, 0.385f};  // up and right of the boss, inside the lead ring
    const Point pane4{0.105f, 0.655f};  // opposite
    const Frame start = sig_test::draw(packs::draw_stained_glass, glass_room, 0.0f);
    const Frame half = sig_test::draw(packs::draw_stained_glass, glass_room, 0.5f);
    EXPECT_GT(start.brightness(pane0), half.brightness(pane0) + 60);
    EXPECT_GT(half.brightness(pane4), start.brightness(pane4) + 60);
    EXPECT_EQ(start.at(pane0)[3], 255);
}

TEST(IvoryArch, OpeningsGlowWithTheCandles) {
    // Candle level g: about 0.45 at t = 0.9 (the low of the flicker) and
    // 0.99 at t = 0.6 (its high).
    const Point lancet = sig_test::turned(arch_lean, {-0.07f, 0.75f});
    const Frame low = sig_test::draw(packs::draw_ivory_arch, arch_room, 0.9f);
    const Frame high = sig_test::draw(packs::draw_ivory_arch, arch_room, 0.6f);
    EXPECT_GT(high.brightness(lancet), low.brightness(lancet) + 60);
    // The plinth, far from the openings, does not flicker.
    const Point plinth = sig_test::turned(arch_lean, {0.25f, 1.01f});
    EXPECT_EQ(low.at(plinth), high.at(plinth));
    // The hotspot is the arch's apex: nothing left of it on the pen's axis above.
    EXPECT_EQ(low.at(sig_test::turned(arch_lean, {0.0f, -0.05f}))[3], 0);
}

TEST(IronSpire, BellSwingsOncePerLoop) {
    struct Case {
        float t;
        Point dark;    // on the bell
        Point bright;  // window light beside it
    };
    const Case cases[] = {
        {0.0f, {0.0f, 0.8f}, {0.036f, 0.79f}},
        {0.5f, {0.0f, 0.8f}, {-0.036f, 0.79f}},
        // Turned +22° about the yoke: the bell swings towards −x.
        {0.25f, {-0.034f, 0.813f}, {0.04f, 0.8f}},
        {0.75f, {0.034f, 0.813f}, {-0.04f, 0.8f}},
    };
    for (const Case& c : cases) {
        const Frame f = sig_test::draw(packs::draw_iron_spire, spire_room, c.t);
        EXPECT_LT(f.brightness(on_spire(c.dark)), 200) << c.t;
        EXPECT_GT(f.brightness(on_spire(c.bright)), 400) << c.t;
    }
}

TEST(IronSpire, LightClimbsTheSpire) {
    const Point at{-0.02f, 0.22f};
    const Frame before = sig_test::draw(packs::draw_iron_spire, spire_room, 0.0f);
    const Frame during = sig_test::draw(packs::draw_iron_spire, spire_room, 0.375f);
    const Frame after = sig_test::draw(packs::draw_iron_spire, spire_room, 0.8f);
    EXPECT_GT(during.brightness(on_spire(at)), before.brightness(on_spire(at)) + 90);
    EXPECT_EQ(before.at(on_spire(at)), after.at(on_spire(at)));
}

}  // namespace

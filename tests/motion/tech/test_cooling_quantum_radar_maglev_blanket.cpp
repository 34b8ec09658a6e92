#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "motion/canvas.h"
#include "motion/tech/cooling_quantum_radar_maglev_blanket.h"
#include "motion/sig/object_frames.h"
#include "motion/tech/designs.h"
#include "raster/path.h"

namespace {

using sig_test::draw;
using sig_test::Frame;
using sig_test::max_difference;

constexpr sig_test::Room room{0.96f, 1.38f, 0.12f, 0.12f};

using DrawFn = void (*)(motion::Canvas&, float);

struct Design {
    const char* name;
    DrawFn fn;
};
const Design designs[] = {
    {"LiquidCooling", tech::draw_liquid_cooling}, {"QuantumChip", tech::draw_quantum_chip},
    {"RadarScope", tech::draw_radar_scope},       {"Maglev", tech::draw_maglev},
    {"SpaceBlanket", tech::draw_space_blanket},
};

TEST(CoolingQuantumRadarMaglevBlanket, EveryDesignCoversTheArrowAndMoves) {
    for (const Design& d : designs) {
        SCOPED_TRACE(d.name);
        const Frame a = draw(d.fn, room, 0.37f);
        // The body covers the arrow's upper left (Liquid Cooling's glass
        // lets a little through).
        EXPECT_GT(a.at({0.1f, 0.3f})[3], 200);
        EXPECT_GT(max_difference(draw(d.fn, room, 0.1f), draw(d.fn, room, 0.35f)), 20);
    }
}

TEST(CoolingQuantumRadarMaglevBlanket, CoolantLoopRunsFromBelowTheTipRoundTheNotch) {
    const raster::Path loop = tech::coolant_loop_path();
    using V = raster::PathVerb;
    EXPECT_EQ(loop.verbs(), (std::vector<V>{V::Move, V::Line, V::Quad, V::Line, V::Quad, V::Line}));
    const auto& p = loop.points();
    EXPECT_EQ(p.front().x, 0.05f);
    EXPECT_EQ(p.front().y, 0.16f);
    EXPECT_EQ(p.back().x, 0.08f);
    EXPECT_EQ(p.back().y, 0.14f);
}

TEST(CoolingQuantumRadarMaglevBlanket, CoolantDashesFlowAlongTheTube) {
    // On the tube's first stretch, 0.085 units from its start: a gap between
    // dashes at t = 0, so the bare cyan core; 0.05 units of flow later a dash.
    const raster::Point on_tube{0.055f, 0.245f};
    EXPECT_EQ(draw(tech::draw_liquid_cooling, room, 0.0f).at(on_tube), (std::array<int, 4>{60, 230, 255, 255}));
    const auto dashed = draw(tech::draw_liquid_cooling, room, 0.05f / 1.4f).at(on_tube);
    EXPECT_GT(dashed[0], 150);
    EXPECT_EQ(dashed[3], 255);
}

TEST(CoolingQuantumRadarMaglevBlanket, QuantumCoreBreathesOncePerLoop) {
    const raster::Point core{0.17f, 0.5f};
    struct Case {
        float t;
        std::array<int, 4> colour;
    };
    for (const Case& c : {Case{0.0f, {150, 70, 230, 255}}, Case{0.5f, {240, 220, 255, 255}}}) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(draw(tech::draw_quantum_chip, room, c.t).at(core), c.colour);
    }
    // The outer ring lies at 0.08 at rest, where on a diagonal from the core
    // it outshines the die just inside it, and swells to 0.10 at full breath.
    auto blue_at = [](const Frame& f, float d) { return f.at({0.17f + 0.7071f * d, 0.5f + 0.7071f * d})[2]; };
    const Frame rest = draw(tech::draw_quantum_chip, room, 0.0f);
    const Frame full = draw(tech::draw_quantum_chip, room, 0.5f);
    EXPECT_GT(blue_at(rest, 0.08f), blue_at(rest, 0.066f) + 30);
    EXPECT_GT(blue_at(full, 0.1f), blue_at(rest, 0.1f) + 20);
}

TEST(CoolingQuantumRadarMaglevBlanket, RadarBeamSweepsClockwiseFromStraightUp) {
    // Above the centre the beam lies over the vertical cross-hair at t = 0;
    // half a loop later only the faint cross-hair is left.
    const raster::Point above{0.2f, 0.45f};
    EXPECT_GT(draw(tech::draw_radar_scope, room, 0.0f).brightness(above),
              draw(tech::draw_radar_scope, room, 0.5f).brightness(above) + 150);

    // The blip at (0.1, 0.3) flares as the beam reaches it and has faded
    // when the beam is about to come round again.
    const float pass = (std::atan2(0.3f - 0.55f, 0.1f - 0.2f) + 3.1415927f / 2.0f) / 6.2831855f;
    const float t_pass = pass - std::floor(pass);
    const raster::Point blip{0.1f, 0.3f};
    const int lit = draw(tech::draw_radar_scope, room, t_pass + 0.002f).brightness(blip);
    const int faded = draw(tech::draw_radar_scope, room, t_pass - 0.05f + 1.0f).brightness(blip);
    EXPECT_GT(lit, faded + 300);
}

TEST(CoolingQuantumRadarMaglevBlanket, MaglevPulsesRaceDownTheStripe) {
    // The first pulse reaches the middle of the stripe (u = 0.5) at t = 0.25;
    // at t = 0.125 no pulse is there.
    const raster::Point mid_stripe{0.21f, 0.49f};
    const int pulse = draw(tech::draw_maglev, room, 0.25f).brightness(mid_stripe);
    const int bare = draw(tech::draw_maglev, room, 0.125f).brightness(mid_stripe);
    EXPECT_GT(pulse, bare + 60);
    // Two passes a loop: the same picture half a loop on.
    EXPECT_LE(max_difference(draw(tech::draw_maglev, room, 0.1f), draw(tech::draw_maglev, room, 0.6f)), 2);
}

TEST(CoolingQuantumRadarMaglevBlanket, SpaceBlanketFacetsStayGold) {
    for (const float t : {0.0f, 0.3f, 0.7f}) {
        const Frame f = draw(tech::draw_space_blanket, room, t);
        for (const raster::Point p : {raster::Point{0.08f, 0.3f}, {0.2f, 0.5f}, {0.05f, 0.62f}}) {
            const auto c = f.at(p);
            SCOPED_TRACE(testing::Message() << t << " at " << p.x << ", " << p.y);
            EXPECT_EQ(c[3], 255);
            EXPECT_GE(c[0], c[1]);
            EXPECT_GT(c[1], c[2]);
            EXPECT_GE(c[0], 120);
        }
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "motion/tech/designs.h"
#include "motion/tech/liquid_cooling.h"
#include "raster/path.h"
#include "tech_lab_frames.h"

namespace {

using sig_test::draw;
using tech_test::room;

TEST(LiquidCooling, CoolantLoopRunsFromBelowTheTipRoundTheNotch) {
    const raster::Path loop = tech::coolant_loop_path();
    using V = raster::PathVerb;
    EXPECT_EQ(loop.verbs(), (std::vector<V>{V::Move, V::Line, V::Quad, V::Line, V::Quad, V::Line}));
    const auto& p = loop.points();
    EXPECT_EQ(p.front().x, 0.05f);
    EXPECT_EQ(p.front().y, 0.16f);
    EXPECT_EQ(p.back().x, 0.08f);
    EXPECT_EQ(p.back().y, 0.14f);
}

TEST(LiquidCooling, CoolantDashesFlowAlongTheTube) {
    // On the tube's first stretch, 0.085 units from its start: a gap between
    // dashes at t = 0, so the bare cyan core; 0.05 units of flow later a dash.
    const raster::Point on_tube{0.055f, 0.245f};
    EXPECT_EQ(draw(tech::draw_liquid_cooling, room, 0.0f).at(on_tube), (std::array<int, 4>{60, 230, 255, 255}));
    const auto dashed = draw(tech::draw_liquid_cooling, room, 0.05f / 1.4f).at(on_tube);
    EXPECT_GT(dashed[0], 150);
    EXPECT_EQ(dashed[3], 255);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>

#include "motion/tech/designs.h"
#include "motion/tech/vacuum_tube.h"
#include "tech_lab_frames.h"

namespace {

using raster::Point;
using sig_test::draw;
using sig_test::Frame;
using tech_test::room;

TEST(VacuumTube, FilamentGlintAndBase) {
    // The middle of the filament's second run, away from the glint's path
    // early and late in the loop: the core colour stays between its dim
    // (208, 145, 85) and bright (255, 230, 160) ends.
    const Point core{0.16f, 0.595f};
    for (const float t : {0.0f, 0.05f, 0.083f, 0.12f, 0.17f, 0.75f, 0.8f, 0.9f, 0.95f}) {
        const auto c = draw(tech::draw_vacuum_tube, room, t).at(core);
        EXPECT_GE(c[0], 200) << t;
        EXPECT_GE(c[1], 137) << t;
        EXPECT_LE(c[1], 238) << t;
        EXPECT_GE(c[2], 77) << t;
        EXPECT_LE(c[2], 168) << t;
    }
    const Frame early = draw(tech::draw_vacuum_tube, room, 0.1f);
    const Point glass{0.4f, 0.5f};  // beyond the filament's glow
    EXPECT_EQ(early.at(glass), draw(tech::draw_vacuum_tube, room, 0.15f).at(glass));
    EXPECT_EQ(early.at(glass), draw(tech::draw_vacuum_tube, room, 0.75f).at(glass));
    // The glint's middle (x + y = 0.9) crosses it near t = 0.483.
    EXPECT_GT(draw(tech::draw_vacuum_tube, room, 0.483f).brightness(glass), early.brightness(glass) + 60);
    // Bakelite below y = 0.74.
    EXPECT_LT(early.brightness({0.03f, 0.78f}), 3 * 0x40);
}

TEST(VacuumTube, FilamentIsAnOpenLine) {
    const raster::Path filament = tech::filament_path();
    ASSERT_EQ(filament.points().size(), 8u);
    EXPECT_EQ(std::count(filament.verbs().begin(), filament.verbs().end(), raster::PathVerb::Close), 0);
    EXPECT_FLOAT_EQ(filament.points().front().y, 0.66f);
    EXPECT_FLOAT_EQ(filament.points().back().y, 0.32f);
}

}  // namespace

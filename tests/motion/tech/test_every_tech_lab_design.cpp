// Every Tech Lab design dresses the plain arrow: it has a drawing, covers the
// arrow's body, draws nothing far beyond it, and (all but E-Ink) moves early
// in the loop.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "motion/pipeline/draw_motion_frame.h"
#include "motion/tech/designs.h"
#include "tech_lab_frames.h"

namespace {

using sig_test::draw;
using sig_test::Frame;
using sig_test::largest_difference;
using tech_test::room;

struct Row {
    const char* name;
    std::uint8_t id;
    void (*fn)(motion::Canvas&, float);
    // The least alpha well inside the arrow: the glass bodies let a little through.
    int body_alpha = 220;
    // Whether anything moves between a tenth and a third of the loop.
    bool moves_early = true;
};

constexpr int glass = 200;

const std::array<Row, 20> rows{{
    {"CathodeRay", 46, tech::draw_cathode_ray},
    {"FloppyArrow", 47, tech::draw_floppy_arrow},
    {"DialUp", 48, tech::draw_dial_up},
    {"Motherboard", 49, tech::draw_motherboard},
    {"FiberOptic", 50, tech::draw_fiber_optic},
    {"EInk", 51, tech::draw_e_ink, 220, false},  // only the page refresh, late in the loop
    {"DotMatrix", 52, tech::draw_dot_matrix},
    {"Nixie", 53, tech::draw_nixie},
    {"VacuumTube", 54, tech::draw_vacuum_tube},
    {"SolarArray", 55, tech::draw_solar_array},
    {"LiquidCooling", 56, tech::draw_liquid_cooling, glass},
    {"QuantumChip", 57, tech::draw_quantum_chip},
    {"RadarScope", 58, tech::draw_radar_scope},
    {"Maglev", 59, tech::draw_maglev},
    {"SpaceBlanket", 60, tech::draw_space_blanket},
    {"Thermal", 61, tech::draw_thermal},
    {"Terminal", 62, tech::draw_terminal},
    {"Minidisc", 63, tech::draw_minidisc},
    {"MechSwitch", 64, tech::draw_mech_switch, glass},
    {"LaserPrism", 65, tech::draw_laser_prism, glass},
}};

TEST(EveryTechLabDesign, LandedDesignsAreNotPending) {
    for (const Row& row : rows) EXPECT_TRUE(motion::motion_drawn(Motion::of_sig(row.id))) << row.name;
}

TEST(EveryTechLabDesign, CoversTheArrowAndNothingBeyond) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const float t : {0.0f, 0.37f, 0.81f}) {
            const Frame a = draw(row.fn, room, t);
            // Well inside the arrow the body covers the pixel.
            EXPECT_GE(a.at({0.12f, 0.45f})[3], row.body_alpha) << "t " << t;
            EXPECT_GT(a.at({0.1f, 0.3f})[3], 200) << "t " << t;
            // Right of the arrow, beyond any shadow and glow, nothing.
            EXPECT_EQ(a.at({0.8f, 0.1f})[3], 0) << "t " << t;
            EXPECT_EQ(a.at({0.5f, 0.2f})[3], 0) << "t " << t;
        }
    }
}

TEST(EveryTechLabDesign, MovesEarlyInTheLoop) {
    for (const Row& row : rows) {
        const int moved = largest_difference(draw(row.fn, room, 0.1f), draw(row.fn, room, 0.35f));
        if (row.moves_early) {
            EXPECT_GT(moved, 20) << row.name;
        } else {
            EXPECT_EQ(moved, 0) << row.name;
        }
    }
}

}  // namespace

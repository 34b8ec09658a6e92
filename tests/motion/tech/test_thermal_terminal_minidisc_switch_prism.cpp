/*
 * Runs the same checks on five tech designs drawn in one shared room. Each design must cover a
 * point inside the arrow and leave a far point fully transparent. Each design's timed feature is
 * then checked by sampling pixels at chosen phases: the terminal's typing and cursor, the minidisc
 * glint, the switch press and the laser sparkle. The letter D, spring and switch stem paths are
 * checked through their bounds alone, with no drawing.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "motion/tech/thermal_terminal_minidisc_switch_prism.h"
#include "motion/sig/object_frames.h"
#include "motion/tech/designs.h"

namespace {

using sig_test::draw;
using sig_test::Frame;
using sig_test::Room;

constexpr Room room{0.96f, 1.38f, 0.12f, 0.12f};

// Pairs a label for SCOPED_TRACE with a design's draw function, so one loop can put every design
// through the same checks.
struct Design {
    const char* name;
    void (*fn)(motion::Canvas&, float);
};
const Design designs[] = {
    {"Thermal", tech::draw_thermal},       {"Terminal", tech::draw_terminal},
    {"Minidisc", tech::draw_minidisc},     {"MechSwitch", tech::draw_mech_switch},
    {"LaserPrism", tech::draw_laser_prism},
};

// A colour counts as phosphor green when green is above 200, red is under 140 and blue is under
// 160. This tells typed blocks and the cursor apart from the dark screen.
bool is_phosphor(const std::array<int, 4>& c) { return c[1] > 200 && c[0] < 140 && c[2] < 160; }

TEST(ThermalTerminalMinidiscSwitchPrism, EveryDesignPaintsTheArrowAndNothingBeyond) {
    for (const Design& d : designs) {
        SCOPED_TRACE(d.name);
        const Frame a = draw(d.fn, room, 0.37f);
        EXPECT_GT(a.at({0.1f, 0.3f})[3], 180);  // inside the arrow (the glass ones are see-through)
        EXPECT_EQ(a.at({0.5f, 0.2f})[3], 0);    // outside it, beyond shadow and glow
    }
}

// Uses the same table as the thermal test, checked against the combined header included here.
TEST(ThermalTerminalMinidiscSwitchPrism, ThermalPaletteRunsFromDeepBlueToWhiteAndStaysThere) {
    struct Case {
        float x;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {-1.0f, 0xFF781414u}, {0.0f, 0xFF781414u}, {0.5f, 0xFF3755EEu},
        {1.0f, 0xFFE6FFFFu},  {2.0f, 0xFFE6FFFFu},
    };
    for (const Case& c : cases) EXPECT_EQ(tech::thermal_palette(c.x), c.colour) << c.x;
}

TEST(ThermalTerminalMinidiscSwitchPrism, TerminalTypesTenBlocksAndTheCursorWalksAlong) {
    // Block centres and the cursor bar's centre in cells 0, 1, 9 and 10.
    const raster::Point block1{0.194f, 0.4125f}, block9{0.314f, 0.5025f};
    const raster::Point cursor0{0.155f, 0.4325f}, cursor10{0.155f, 0.6125f};

    // At t = 0 only the cursor in cell 0 is lit, and no block has been typed yet.
    const Frame start = draw(tech::draw_terminal, room, 0.0f);
    EXPECT_TRUE(is_phosphor(start.at(cursor0)));
    EXPECT_FALSE(is_phosphor(start.at(block1)));

    const Frame half = draw(tech::draw_terminal, room, 0.5f);  // eight blocks, cursor hidden
    EXPECT_TRUE(is_phosphor(half.at(block1)));
    EXPECT_FALSE(is_phosphor(half.at(block9)));
    EXPECT_FALSE(is_phosphor(half.at({0.275f, 0.5125f})));  // cell 8's cursor bar: blinked off

    // By t = 0.7 all ten blocks are typed and the cursor has walked on to cell 10.
    const Frame full = draw(tech::draw_terminal, room, 0.7f);
    EXPECT_TRUE(is_phosphor(full.at(block9)));
    EXPECT_TRUE(is_phosphor(full.at(cursor10)));
}

TEST(ThermalTerminalMinidiscSwitchPrism, MinidiscGlintCrossesOnlyTheMiddleOfTheLoop) {
    // On the body, away from the disc and shutter, on the band's line at t = 0.55.
    const raster::Point p{0.3f, 0.4f};
    // This is the reference colour at a phase where the glint band is away. Phases 0.3, 0.8 and
    // 0.9 must match it exactly, so nothing but the band ever changes this pixel.
    const auto quiet = draw(tech::draw_minidisc, room, 0.1f).at(p);
    for (float t : {0.3f, 0.8f, 0.9f}) EXPECT_EQ(draw(tech::draw_minidisc, room, t).at(p), quiet) << t;
    const auto lit = draw(tech::draw_minidisc, room, 0.55f).at(p);
    // The summed channels must rise by more than 60 when the band crosses at t = 0.55.
    EXPECT_GT(lit[0] + lit[1] + lit[2], quiet[0] + quiet[1] + quiet[2] + 60);
}

TEST(ThermalTerminalMinidiscSwitchPrism, MinidiscLettersLieOnTheShutter) {
    const raster::Rect d = tech::letter_d_path().bounds();
    // Half the 0.01 stroke width inside the shutter's 0.04–0.2 × 0.22–0.32.
    EXPECT_GE(d.left - 0.005f, 0.04f);
    EXPECT_LE(d.right + 0.005f, 0.2f);
    EXPECT_GE(d.top - 0.005f, 0.22f);
    EXPECT_LE(d.bottom + 0.005f, 0.32f);
}

TEST(ThermalTerminalMinidiscSwitchPrism, SwitchPathsHaveTheirSizes) {
    // The bounds show a spring 0.14 wide, centred on x = 0.19, that runs exactly from y = 0.5 to
    // 0.86.
    const raster::Rect spring = tech::spring_path(0.19f, 0.5f, 0.86f, 7).bounds();
    EXPECT_NEAR(spring.left, 0.12f, 1e-6f);
    EXPECT_NEAR(spring.right, 0.26f, 1e-6f);
    EXPECT_NEAR(spring.top, 0.5f, 1e-6f);
    EXPECT_NEAR(spring.bottom, 0.86f, 1e-6f);

    // The stem has the same 0.14 width about x = 0.19 and spans y = 0.26 to 0.5.
    const raster::Rect stem = tech::switch_stem_path(0.19f, 0.08f).bounds();
    EXPECT_NEAR(stem.left, 0.12f, 1e-6f);
    EXPECT_NEAR(stem.right, 0.26f, 1e-6f);
    EXPECT_NEAR(stem.top, 0.26f, 1e-6f);
    EXPECT_NEAR(stem.bottom, 0.5f, 1e-6f);
}

TEST(ThermalTerminalMinidiscSwitchPrism, KeyIsDeepestAtPressAndBackAtRestLater) {
    // Only a pressed stem (0.08 down) reaches below y = 0.42.
    const raster::Point below_rest{0.19f, 0.46f};
    // A colour counts as the stem's red when red is above 180 and green is below 90.
    const auto red = [](const std::array<int, 4>& c) { return c[0] > 180 && c[1] < 90; };
    // At t = 0.12 the stem is low enough to cover the point. At 0.7 and at 0 it is not.
    EXPECT_TRUE(red(draw(tech::draw_mech_switch, room, 0.12f).at(below_rest)));
    EXPECT_FALSE(red(draw(tech::draw_mech_switch, room, 0.7f).at(below_rest)));
    EXPECT_FALSE(red(draw(tech::draw_mech_switch, room, 0.0f).at(below_rest)));
}

TEST(ThermalTerminalMinidiscSwitchPrism, LaserSparkleFlashesOnlyMidLoop) {
    // In the sparkle's core, right of the entry beam.
    const raster::Point p{0.065f, 0.11f};
    // This is the dark reference at t = 0. Phases 0.2 and 0.8 must match it exactly, so the
    // sparkle shows only near the middle of the loop.
    const auto dark = draw(tech::draw_laser_prism, room, 0.0f).at(p);
    EXPECT_EQ(draw(tech::draw_laser_prism, room, 0.2f).at(p), dark);
    EXPECT_EQ(draw(tech::draw_laser_prism, room, 0.8f).at(p), dark);
    const auto flash = draw(tech::draw_laser_prism, room, 0.5f).at(p);
    // At t = 0.5 the sparkle's core is pure opaque white.
    EXPECT_EQ(flash, (std::array<int, 4>{255, 255, 255, 255}));
    // This shows the reference is not already near white, so the flash is a real change.
    EXPECT_LT(dark[0] + dark[1] + dark[2], 3 * 240);
}

}  // namespace

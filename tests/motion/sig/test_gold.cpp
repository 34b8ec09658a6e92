/*
 * Checks one design through the shared sig_test helpers. The arrow-skin helpers cover where the
 * design paints, with and without the override. The tests here then sample one pixel for a star
 * flash and compare the first and last frames for a visible step.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "arrow_skin_checks.h"
#include "design_canvas.h"

namespace {

using sig_test::arrow_room;
using sig_test::draw;
using sig_test::largest_difference;

constexpr std::uint8_t gold = 19;

// Wraps x and y into a point for pixel_at; index 3 of the result is read as alpha and index 2 as
// blue.
std::array<int, 4> at(const motion::Canvas& c, float x, float y) { return sig_test::pixel_at(c, {x, y}); }

TEST(SolidGold, PaintsOnlyTheArrowAndItsShadow) { sig_test::expect_only_the_arrow_and_its_shadow(gold); }

TEST(SolidGold, UnderTheArrowOverrideTheSkinCoversTheCanvas) {
    sig_test::expect_the_skin_over_the_whole_canvas_under_the_override(gold);
}

TEST(SolidGold, StarFlashesTwicePerLoop) {
    struct Case {
        float t;
        bool star;
    };
    // The flash times 0.06 and 0.56 are half a loop apart, and times between and around them must
    // show no star.
    const Case cases[] = {{0.06f, true}, {0.56f, true}, {0.0f, false}, {0.2f, false}, {0.35f, false},
                          {0.5f, false}, {0.7f, false}, {0.85f, false}, {0.99f, false}};
    for (const Case& c : cases) {
        const motion::Canvas canvas = draw(gold, arrow_room, c.t);
        // The star's own fill (#FFFFF5) is bluer than anything in the gold.
        const auto centre = at(canvas, 0.06f, 0.16f);
        // A blue channel of 235 or more marks the star, since its fill carries blue 245.
        EXPECT_EQ(centre[2] >= 235, c.star) << "t " << c.t << " blue " << centre[2];
    }
}

// With the override the skin fills the canvas, so frames just before and at the restart must
// differ by more than 40.
TEST(SolidGold, PatternStepsBackHalfAPeriodAtTheRestart) {
    const motion::Canvas first = sig_test::draw_with_arrow_override(gold, arrow_room, 0.0f);
    const motion::Canvas last = sig_test::draw_with_arrow_override(gold, arrow_room, 0.999f);
    EXPECT_GT(largest_difference(first, last), 40);
}

}  // namespace

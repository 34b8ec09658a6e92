/*
 * Runs the same shape and coverage checks for two designs by looping over arrow_designs, then
 * tests the gold design's star flash and restart step. The override is switched on with
 * override_arrow_with_square and stays on until clear_arrow_override. Each test clears it after
 * its last draw and before checking anything.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "design_canvas.h"
#include "motion/sig/arrow.h"

namespace {

using sig_test::draw;
using sig_test::largest_difference;
using sig_test::Room;

constexpr Room arrow_room{0.9f, 1.32f, 0.12f, 0.12f};
constexpr std::uint8_t iris = 1;
constexpr std::uint8_t gold = 19;

// Pairs a label, printed in failure messages, with the id passed to draw.
struct ArrowDesign {
    const char* name;
    std::uint8_t fn;
};

constexpr ArrowDesign arrow_designs[] = {{"Iris", iris}, {"Gold", gold}};

std::array<int, 4> at(const motion::Canvas& c, float x, float y) { return sig_test::pixel_at(c, {x, y}); }

TEST(IridescentGold, PaintOnlyTheArrowAndItsShadow) {
    for (const ArrowDesign& d : arrow_designs) {
        // The shape checks must hold at three points in the loop, not just at the start.
        for (const float t : {0.0f, 0.3f, 0.77f}) {
            const motion::Canvas c = draw(d.fn, arrow_room, t);
            // Inside the arrow's body: opaque.
            EXPECT_EQ(at(c, 0.15f, 0.5f)[3], 255) << d.name << " t " << t;
            // Left of the straight edge and above the tip: nothing (the
            // shadow falls to the lower right).
            EXPECT_EQ(at(c, -0.08f, 0.4f)[3], 0) << d.name << " t " << t;
            EXPECT_EQ(at(c, 0.3f, -0.08f)[3], 0) << d.name << " t " << t;
            // Lower right, beyond the wing: only the soft shadow.
            const auto shadow = at(c, 0.62f, 0.72f);
            // Shadow alpha must be above zero and below 110, so this spot is only partly covered.
            EXPECT_GT(shadow[3], 0) << d.name;
            EXPECT_LT(shadow[3], 110) << d.name;
        }
    }
}

TEST(IridescentGold, UnderTheArrowOverrideTheSkinCoversTheCanvas) {
    for (const ArrowDesign& d : arrow_designs) {
        sig::override_arrow_with_square();
        // t = 0.06 is one of the star's flash times, so the star layer is drawn too.
        const motion::Canvas c = draw(d.fn, arrow_room, 0.06f);
        // Cleared before the loop below, because a failing ASSERT_EQ returns at once and would
        // otherwise leave the override on.
        sig::clear_arrow_override();
        const auto& bytes = c.pixmap.data();
        // Bytes come four per pixel with alpha last, so starting at 3 and stepping by 4 visits
        // every alpha, and i / 4 is the pixel index.
        for (std::size_t i = 3; i < bytes.size(); i += 4) {
            ASSERT_EQ(bytes[i], 255) << d.name << " pixel " << i / 4;
        }
    }
}

TEST(SolidGold, StarFlashesTwicePerLoop) {
    struct Case {
        float t;
        bool star;
    };
    const Case cases[] = {{0.06f, true}, {0.56f, true}, {0.0f, false}, {0.2f, false}, {0.35f, false},
                          {0.5f, false}, {0.7f, false}, {0.85f, false}, {0.99f, false}};
    for (const Case& c : cases) {
        const motion::Canvas canvas = draw(gold, arrow_room, c.t);
        // The star's own fill (#FFFFF5) is bluer than anything in the gold.
        const auto centre = at(canvas, 0.06f, 0.16f);
        // The star's blue (245) clears 235, which the gold's pixels stay below.
        EXPECT_EQ(centre[2] >= 235, c.star) << "t " << c.t << " blue " << centre[2];
    }
}

TEST(SolidGold, PatternStepsBackHalfAPeriodAtTheRestart) {
    sig::override_arrow_with_square();
    const motion::Canvas first = draw(gold, arrow_room, 0.0f);
    const motion::Canvas last = draw(gold, arrow_room, 0.999f);
    // Cleared before the check so that later tests draw without the square.
    sig::clear_arrow_override();
    EXPECT_GT(largest_difference(first, last), 40);
}

}  // namespace

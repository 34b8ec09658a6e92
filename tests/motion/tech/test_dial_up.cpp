#include <gtest/gtest.h>

#include <cstdint>

#include "motion/tech/designs.h"
#include "motion/tech/dial_up.h"
#include "tech_lab_frames.h"

namespace {

using sig_test::draw;
using sig_test::Frame;
using tech_test::room;
using sig_test::largest_difference;
using sig_test::total_difference;

TEST(DialUp, LightsChangeOnlyOnTwelfthsAndGlintOnlyLate) {
    // Within one twelfth and before the glint, frames are identical.
    EXPECT_EQ(largest_difference(draw(tech::draw_dial_up, room, 0.0f), draw(tech::draw_dial_up, room, 0.08f)), 0);
    // Glint finished by t = 0.9: same step, same picture.
    EXPECT_EQ(largest_difference(draw(tech::draw_dial_up, room, 0.9f), draw(tech::draw_dial_up, room, 0.91f)), 0);
    // Mid-glint in one step: the band moves.
    EXPECT_GT(total_difference(draw(tech::draw_dial_up, room, 0.7f), draw(tech::draw_dial_up, room, 0.74f)), 1000);

    // The pattern is not constant, and each light is drawn as its state says.
    int changes = 0;
    for (std::uint32_t step = 0; step < 12; ++step) {
        const Frame f = draw(tech::draw_dial_up, room, (float(step) + 0.5f) / 12.0f);
        for (std::uint32_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "step " << step << " light " << i);
            const auto px = f.at({0.06f + 0.065f * float(i), 0.31f});
            if (tech::dial_up_light_on(step, i))
                EXPECT_GT(px[0], 200);
            else
                EXPECT_LT(px[0], 110);
            if (step > 0 && tech::dial_up_light_on(step, i) != tech::dial_up_light_on(step - 1, i)) ++changes;
        }
    }
    EXPECT_GT(changes, 0);
}

}  // namespace

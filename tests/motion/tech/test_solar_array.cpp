#include <gtest/gtest.h>

#include "motion/tech/designs.h"
#include "tech_lab_frames.h"

namespace {

using sig_test::draw;
using sig_test::Frame;
using tech_test::room;

TEST(SolarArray, CellsAndGlintWindow) {
    const Frame still = draw(tech::draw_solar_array, room, 0.0f);
    // The glint is the only moving layer and is gone for t ≤ 0.1 and t ≥ 0.7.
    for (const float t : {0.1f, 0.7f, 0.85f}) EXPECT_EQ(draw(tech::draw_solar_array, room, t).bytes(), still.bytes()) << t;
    EXPECT_NE(draw(tech::draw_solar_array, room, 0.4f).bytes(), still.bytes());

    // Cell (2, 4) lies on a tinted diagonal, (3, 4) next to it does not.
    const auto tinted = still.at({0.225f, 0.405f});
    const auto plain = still.at({0.315f, 0.405f});
    EXPECT_GT(tinted[2], plain[2] + 8);
    EXPECT_GT(tinted[0], plain[0] + 5);
    // A silver line on x = 0.27 is lighter than either cell beside it.
    EXPECT_GT(still.brightness({0.2705f, 0.405f}), still.brightness({0.315f, 0.405f}) + 100);
}

}  // namespace

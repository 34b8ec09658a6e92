/*
 * Checks the floppy design's shutter offset over the loop, and that the drawn shutter first
 * covers, then bares, the dark window while the label stays lit.
 */
#include <gtest/gtest.h>

#include "motion/tech/designs.h"
#include "motion/tech/floppy_arrow.h"
#include "tech_lab_frames.h"

namespace {

using sig_test::draw;
using tech_test::room;

TEST(FloppyArrow, WindowOpensAndShuts) {
    EXPECT_FLOAT_EQ(tech::floppy_window_offset(0.0f), 0.03f);
    // Shut at 0.03 until at least 0.15, open at 0.10 from 0.3 to 0.6, shut again from 0.75 to the
    // loop's end; the open values use a tolerance.
    EXPECT_FLOAT_EQ(tech::floppy_window_offset(0.15f), 0.03f);
    EXPECT_NEAR(tech::floppy_window_offset(0.3f), 0.10f, 1e-6f);
    EXPECT_NEAR(tech::floppy_window_offset(0.6f), 0.10f, 1e-6f);
    for (const float t : {0.75f, 0.8f, 0.99f}) EXPECT_FLOAT_EQ(tech::floppy_window_offset(t), 0.03f);

    // (0.12, 0.23) is bare shutter metal while shut and dark window while open.
    const int shut = draw(tech::draw_floppy_arrow, room, 0.0f).brightness({0.12f, 0.23f});
    const int open = draw(tech::draw_floppy_arrow, room, 0.45f).brightness({0.12f, 0.23f});
    EXPECT_GT(shut, 3 * 150);
    EXPECT_LT(open, 3 * 60);
    // The paper label stays put.
    EXPECT_GT(draw(tech::draw_floppy_arrow, room, 0.45f).brightness({0.2f, 0.5f}), 3 * 220);
}

}  // namespace

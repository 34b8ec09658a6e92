#include <gtest/gtest.h>

#include "motion/sig/designs.h"
#include "object_frames.h"

namespace {

using sig_test::draw;
using sig_test::Room;

constexpr Room quill_room{1.1f, 1.22f, 0.12f, 0.12f};

TEST(InkQuill, TheDropFallsStraightDownAndIsGoneBeforeTheLoopEnds) {
    // Screen point straight below the nib, clear of the leaning feather.
    const raster::Point fallen{0.0f, 0.4018f};
    EXPECT_EQ(draw(sig::draw_quill, quill_room, 0.0f).at(fallen)[3], 0);
    const auto ink = draw(sig::draw_quill, quill_room, 0.9f).at(fallen);
    EXPECT_GT(ink[3], 60);
    EXPECT_LT(ink[3], 130);  // fading: alpha 94
    EXPECT_EQ(draw(sig::draw_quill, quill_room, 0.97f).at(fallen)[3], 0);
    // At t = 0.55 the swollen drop hangs at the nib, below and left of it.
    EXPECT_GT(draw(sig::draw_quill, quill_room, 0.55f).at({-0.03f, 0.04f})[3], 200);
}

}  // namespace

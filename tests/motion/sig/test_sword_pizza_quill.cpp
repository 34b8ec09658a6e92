#include <gtest/gtest.h>

#include "motion/sig/design_helpers.h"
#include "motion/sig/designs.h"
#include "object_frames.h"

namespace {

using sig_test::draw;
using sig_test::max_difference;
using sig_test::Room;
using sig_test::turned;

constexpr Room sword_room{1.08f, 1.16f, 0.12f, 0.12f};
constexpr Room pizza_room{1.1f, 1.14f, 0.12f, 0.12f};
constexpr Room quill_room{1.1f, 1.22f, 0.12f, 0.12f};

TEST(KnightsSword, ShineOnlyInTheFirstHalfAndAnUprightStarAtThePoint) {
    const auto rest = draw(sig::draw_sword, sword_room, 0.0f);
    EXPECT_EQ(max_difference(draw(sig::draw_sword, sword_room, 0.8f), rest), 0);
    // At t = 0.25 the shine is centred at y = 0.35 on the blade.
    const raster::Point blade = turned(sig::object_lean, {-0.03f, 0.35f});
    EXPECT_GT(draw(sig::draw_sword, sword_room, 0.25f).brightness(blade), rest.brightness(blade) + 10);
    // The star's arm along the screen's horizontal, left of the point, where
    // nothing else is drawn.
    const raster::Point arm{-0.06f, 0.0f};
    EXPECT_EQ(rest.at(arm)[3], 0);
    EXPECT_GT(draw(sig::draw_sword, sword_room, 0.52f).at(arm)[3], 150);
    EXPECT_EQ(draw(sig::draw_sword, sword_room, 0.75f).at(arm)[3], 0);
}

TEST(PizzaSlice, SwaysAboutTheLeanAndSparklesEarly) {
    EXPECT_LE(max_difference(draw(sig::draw_pizza, pizza_room, 0.0f), draw(sig::draw_pizza, pizza_room, 0.5f)), 1);
    EXPECT_GT(max_difference(draw(sig::draw_pizza, pizza_room, 0.25f), draw(sig::draw_pizza, pizza_room, 0.75f)), 100);
    // The sparkle at (0.07, 0.56) is full at t = 0.1 and gone by 0.3.
    const raster::Point spark = turned(sig::rotation(-42.0f * 0.017453292f), {0.07f, 0.56f});
    const auto full = draw(sig::draw_pizza, pizza_room, 0.1f).at(spark);
    EXPECT_GT(full[0] + full[1] + full[2], 740);
    const auto gone = draw(sig::draw_pizza, pizza_room, 0.5f).at(spark);
    EXPECT_LT(gone[2], 150);  // cheese, not white
}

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

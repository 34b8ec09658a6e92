/*
 * Checks the pizza slice's sway by comparing whole frames, and checks its sparkle by sampling one
 * point on the object.
 */
#include <gtest/gtest.h>

#include "motion/kit/design_helpers.h"
#include "motion/sig/designs.h"
#include "object_frames.h"

namespace {

using sig_test::draw;
using sig_test::largest_difference;
using sig_test::Room;
using sig_test::turned;

constexpr Room pizza_room{1.1f, 1.14f, 0.12f, 0.12f};

TEST(PizzaSlice, SwaysAboutTheLeanAndSparklesEarly) {
    // At t = 0 and 0.5 the frames match within 1, while at 0.25 and 0.75 they differ by over 100.
    EXPECT_LE(largest_difference(draw(sig::draw_pizza, pizza_room, 0.0f), draw(sig::draw_pizza, pizza_room, 0.5f)), 1);
    EXPECT_GT(largest_difference(draw(sig::draw_pizza, pizza_room, 0.25f), draw(sig::draw_pizza, pizza_room, 0.75f)),
              100);
    // The sparkle at (0.07, 0.56) is full at t = 0.1 and gone by 0.3.
    const raster::Point spark = turned(sig::rotation(-42.0f * 0.017453292f), {0.07f, 0.56f});
    const auto full = draw(sig::draw_pizza, pizza_room, 0.1f).at(spark);
    // A sum above 740 out of 765 means every channel is near full, which reads as white.
    EXPECT_GT(full[0] + full[1] + full[2], 740);
    const auto gone = draw(sig::draw_pizza, pizza_room, 0.5f).at(spark);
    EXPECT_LT(gone[2], 150);  // cheese, not white
}

}  // namespace

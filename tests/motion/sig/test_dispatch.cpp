/*
 * Drives the dispatcher by id onto a small fixed canvas. Every id in the table must paint
 * something and ids past it nothing, and the square override must cover the canvas.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "config/sig_names.h"
#include "motion/canvas.h"
#include "motion/kit/arrow.h"
#include "motion/sig/dispatch/draw_design.h"

namespace {

// Room for the arrow and a margin, at 40 pixels per design unit.
motion::Canvas design_canvas() {
    // 48 by 56 pixels at 40 per unit is 1.2 by 1.4 design units, with the origin 0.12 units in
    // from the top left.
    auto c = motion::Canvas::create(48, 56, raster::Point{0.12f, 0.12f}, 40.0f);
    EXPECT_TRUE(c.ok());
    return std::move(c).value();
}

std::vector<std::uint8_t> drawn(std::uint8_t id, float t) {
    motion::Canvas c = design_canvas();
    sig::draw_design(id, c, t);
    return c.pixmap.data();
}

// Looks only at alpha, every fourth byte from index 3; an empty buffer counts as blank.
bool blank(const std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 0) return false;
    return true;
}

TEST(DrawDesign, EveryIdDrawsSomethingAndIdsOutsideTheTableNothing) {
    for (int id = 0; id < sig::design_count; ++id) {
        EXPECT_FALSE(blank(drawn(std::uint8_t(id), 0.25f))) << sig::json_names[id];
    }
    // 66 and 255 lie past the table, and the dispatcher must draw nothing for them.
    EXPECT_TRUE(blank(drawn(66, 0.25f)));
    EXPECT_TRUE(blank(drawn(255, 0.25f)));
}

TEST(DrawDesign, TheSquareOverrideMakesAnArrowDesignCoverTheCanvas) {
    sig::override_arrow_with_square();
    // Id 28 is an arrow design; the override is cleared before the checks so a failing ASSERT
    // cannot leave it set on this thread.
    const std::vector<std::uint8_t> covered = drawn(28, 0.0f);
    sig::clear_arrow_override();
    for (std::size_t i = 3; i < covered.size(); i += 4) ASSERT_EQ(covered[i], 255) << "pixel " << i / 4;
}

}  // namespace

#pragma once
// What a design that paints only the arrow itself (Iridescent, Solid Gold)
// shows: the arrow and its soft shadow and nothing else, and under the arrow
// override its skin over the whole canvas.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "design_canvas.h"

namespace sig_test {

inline constexpr Room arrow_room{0.9f, 1.32f, 0.12f, 0.12f};

inline void expect_only_the_arrow_and_its_shadow(std::uint8_t id) {
    for (const float t : {0.0f, 0.3f, 0.77f}) {
        const motion::Canvas c = draw(id, arrow_room, t);
        // Inside the arrow's body: opaque.
        EXPECT_EQ(pixel_at(c, {0.15f, 0.5f})[3], 255) << "t " << t;
        // Left of the straight edge and above the tip: nothing (the
        // shadow falls to the lower right).
        EXPECT_EQ(pixel_at(c, {-0.08f, 0.4f})[3], 0) << "t " << t;
        EXPECT_EQ(pixel_at(c, {0.3f, -0.08f})[3], 0) << "t " << t;
        // Lower right, beyond the wing: only the soft shadow.
        const auto shadow = pixel_at(c, {0.62f, 0.72f});
        EXPECT_GT(shadow[3], 0) << "t " << t;
        EXPECT_LT(shadow[3], 110) << "t " << t;
    }
}

inline void expect_the_skin_over_the_whole_canvas_under_the_override(std::uint8_t id) {
    const motion::Canvas c = draw_with_arrow_override(id, arrow_room, 0.06f);
    const auto& bytes = c.pixmap.data();
    for (std::size_t i = 3; i < bytes.size(); i += 4) {
        ASSERT_EQ(bytes[i], 255) << "pixel " << i / 4;
    }
}

}  // namespace sig_test

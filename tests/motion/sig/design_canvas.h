#pragma once
// One frame of a hand-drawn design drawn through the dispatcher onto its
// room, with or without the arrow override, and the pixel reads the design
// tests make.

#include <cstdint>

#include "../fixtures.h"
#include "design_room.h"
#include "motion/canvas.h"
#include "motion/kit/arrow.h"
#include "motion/sig/dispatch/draw_design.h"
#include "raster/transform.h"

namespace sig_test {

inline motion::Canvas draw(std::uint8_t id, const Room& room, float t) {
    motion::Canvas c = room_canvas(room);
    sig::draw_design(id, c, t);
    return c;
}

// The same frame drawn while this thread's arrow is overridden by the square.
inline motion::Canvas draw_with_arrow_override(std::uint8_t id, const Room& room, float t) {
    sig::override_arrow_with_square();
    motion::Canvas c = draw(id, room, t);
    sig::clear_arrow_override();
    return c;
}

// Object point p on screen through a Pen turned by `degrees` (clockwise on
// screen for degrees > 0), as the swaying designs draw.
inline raster::Point swayed(float degrees, raster::Point p) {
    const raster::Transform m = raster::Transform::from_rotate(degrees);
    return {m.a * p.x + m.b * p.y, m.c * p.x + m.d * p.y};
}

using motion_test::largest_difference;

}  // namespace sig_test

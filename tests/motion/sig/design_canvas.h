#pragma once
// One frame of a hand-drawn design drawn through the dispatcher onto a
// canvas of the design's own geometry (copied from the frame table) at 100
// pixels per design unit, with or without the arrow override, and the pixel
// reads the design tests make.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "motion/canvas.h"
#include "motion/kit/arrow.h"
#include "motion/sig/dispatch/draw_design.h"
#include "raster/transform.h"

namespace sig_test {

// Width, height and origin in design units, as in the frame table.
struct Room {
    float width;
    float height;
    float origin_x;
    float origin_y;
};

inline constexpr float kPixelsPerUnit = 100.0f;

inline motion::Canvas draw(std::uint8_t id, const Room& room, float t) {
    auto canvas = motion::Canvas::create(std::uint32_t(std::ceil(room.width * kPixelsPerUnit)),
                                         std::uint32_t(std::ceil(room.height * kPixelsPerUnit)),
                                         raster::Point{room.origin_x, room.origin_y}, kPixelsPerUnit);
    EXPECT_TRUE(canvas.ok());
    motion::Canvas c = std::move(canvas).value();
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

// Premultiplied r, g, b, a of the pixel under screen design point p.
inline std::array<int, 4> pixel_at(const motion::Canvas& canvas, raster::Point p) {
    const auto x = std::uint32_t(std::floor(canvas.scale * (p.x + canvas.origin.x)));
    const auto y = std::uint32_t(std::floor(canvas.scale * (p.y + canvas.origin.y)));
    const std::uint8_t* px = canvas.pixmap.data().data() + 4 * (std::size_t(y) * canvas.width() + x);
    return {px[0], px[1], px[2], px[3]};
}

// The largest difference of any byte between two canvases of one size.
inline int largest_difference(const motion::Canvas& a, const motion::Canvas& b) {
    const auto& da = a.pixmap.data();
    const auto& db = b.pixmap.data();
    EXPECT_EQ(da.size(), db.size());
    int most = 0;
    for (std::size_t i = 0; i < std::min(da.size(), db.size()); ++i)
        most = std::max(most, std::abs(int(da[i]) - int(db[i])));
    return most;
}

}  // namespace sig_test

#pragma once
// The canvas a hand-drawn design is drawn on in the tests: the design's own
// geometry (copied from the frame table) at 100 pixels per design unit, and
// the pixel under a design point.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "motion/canvas.h"
#include "raster/transform.h"

namespace sig_test {

// Width, height and origin in design units, as in the frame table.
struct Room {
    float width;
    float height;
    float origin_x;
    float origin_y;
};

inline constexpr float kScale = 100.0f;

inline motion::Canvas room_canvas(const Room& room) {
    auto c = motion::Canvas::create(std::uint32_t(std::ceil(room.width * kScale)),
                                    std::uint32_t(std::ceil(room.height * kScale)),
                                    raster::Point{room.origin_x, room.origin_y}, kScale);
    EXPECT_TRUE(c.ok());
    return std::move(c).value();
}

// Premultiplied r, g, b, a of the pixel under design point p (a point
// already through the design's own transform).
inline std::array<int, 4> pixel_at(const motion::Canvas& canvas, raster::Point p) {
    const auto x = std::uint32_t(std::floor(canvas.scale * (p.x + canvas.origin.x)));
    const auto y = std::uint32_t(std::floor(canvas.scale * (p.y + canvas.origin.y)));
    const std::uint8_t* px = canvas.pixmap.data().data() + 4 * (std::size_t(y) * canvas.width() + x);
    return {px[0], px[1], px[2], px[3]};
}

}  // namespace sig_test

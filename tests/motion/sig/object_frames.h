#pragma once
// Frames of one hand-drawn design for the tests, drawn straight through its
// drawing function onto a canvas of the design's own geometry (copied here
// from the frame table) at 100 pixels per design unit, and the few pixel
// comparisons the design tests make.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "motion/canvas.h"
#include "motion/kit/design_helpers.h"
#include "raster/transform.h"

namespace sig_test {

// Width, height and origin in design units, as in the frame table.
struct Room {
    float width;
    float height;
    float origin_x;
    float origin_y;
};

constexpr float kScale = 100.0f;

struct Frame {
    motion::Canvas canvas;

    // Premultiplied r, g, b, a of the pixel under design point p (a point
    // already through the design's own transform).
    std::array<int, 4> at(raster::Point p) const {
        const auto x = std::uint32_t(std::floor(kScale * (p.x + canvas.origin.x)));
        const auto y = std::uint32_t(std::floor(kScale * (p.y + canvas.origin.y)));
        const std::uint8_t* px = canvas.pixmap.data().data() + 4 * (std::size_t(y) * canvas.width() + x);
        return {px[0], px[1], px[2], px[3]};
    }
    int brightness(raster::Point p) const {
        const auto c = at(p);
        return c[0] + c[1] + c[2];
    }
    const std::vector<std::uint8_t>& bytes() const { return canvas.pixmap.data(); }
};

template <typename Draw>
Frame draw(Draw draw_fn, const Room& room, float t) {
    auto c = motion::Canvas::create(std::uint32_t(std::ceil(room.width * kScale)),
                                    std::uint32_t(std::ceil(room.height * kScale)),
                                    raster::Point{room.origin_x, room.origin_y}, kScale);
    EXPECT_TRUE(c.ok());
    Frame f{std::move(c).value()};
    draw_fn(f.canvas, t);
    return f;
}

// The largest difference of any byte between two frames of one size.
inline int max_difference(const Frame& a, const Frame& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.bytes().size(); ++i)
        most = std::max(most, std::abs(int(a.bytes()[i]) - int(b.bytes()[i])));
    return most;
}

// The sum of all byte differences between two frames of one size: how much
// changes from one to the other.
inline long total_difference(const Frame& a, const Frame& b) {
    long sum = 0;
    for (std::size_t i = 0; i < a.bytes().size(); ++i) sum += std::abs(int(a.bytes()[i]) - int(b.bytes()[i]));
    return sum;
}

// For an n-frame loop: the largest change between neighbouring frames, the
// seam (frame n − 1 to frame 0) excluded, and the change at the seam.
template <typename Draw>
std::pair<long, long> steps_and_seam(Draw draw_fn, const Room& room, int n) {
    std::vector<Frame> frames;
    for (int i = 0; i < n; ++i) frames.push_back(draw(draw_fn, room, float(i) / float(n)));
    long steps = 0;
    for (int i = 1; i < n; ++i)
        steps = std::max(steps, total_difference(frames[std::size_t(i - 1)], frames[std::size_t(i)]));
    return {steps, total_difference(frames.back(), frames.front())};
}

// Design point p through the rotation (a, b, c, d) of a leaning object.
inline raster::Point turned(const raster::Transform& m, raster::Point p) {
    return {m.a * p.x + m.b * p.y + m.e, m.c * p.x + m.d * p.y + m.f};
}

// Object point p on screen, through the object lean of a leaning design.
inline raster::Point on_object(raster::Point p) { return turned(sig::object_lean, p); }

}  // namespace sig_test

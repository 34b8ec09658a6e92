#pragma once
// Frames of one hand-drawn design for the tests, drawn straight through its
// drawing function onto its room, and the few pixel comparisons the design
// tests make.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "design_room.h"
#include "motion/canvas.h"
#include "motion/kit/design_helpers.h"
#include "raster/transform.h"
#include "support/byte_difference.h"

namespace sig_test {

struct Frame {
    motion::Canvas canvas;

    std::array<int, 4> at(raster::Point p) const { return pixel_at(canvas, p); }
    int brightness(raster::Point p) const {
        const auto c = at(p);
        return c[0] + c[1] + c[2];
    }
    const std::vector<std::uint8_t>& bytes() const { return canvas.pixmap.data(); }
};

template <typename Draw>
Frame draw(Draw draw_fn, const Room& room, float t) {
    Frame f{room_canvas(room)};
    draw_fn(f.canvas, t);
    return f;
}

inline int largest_difference(const Frame& a, const Frame& b) {
    return test_support::largest_difference(a.bytes(), b.bytes());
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

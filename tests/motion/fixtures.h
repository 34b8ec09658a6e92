/*
 * Unwraps the fallible canvas and path constructors into plain values, reporting each failure as a
 * gtest expectation. It also reads pixels, blankness and byte differences straight from a canvas's
 * pixmap.
 */
#pragma once
// Small helpers shared by the motion tests: canvases and paths made in code
// and the pixels read back from them, and checks of a path's verbs and points.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "motion/canvas.h"
#include "raster/path.h"
#include "raster/pixmap.h"
#include "support/byte_difference.h"

namespace motion_test {

// The caller gives the size in pixels; origin and scale place design coordinates on it, and scale
// defaults to 1.
inline motion::Canvas canvas(std::uint32_t w, std::uint32_t h, raster::Point origin = {}, float scale = 1.0f) {
    auto c = motion::Canvas::create(w, h, origin, scale);
    EXPECT_TRUE(c.ok());
    return std::move(c).value();
}

inline raster::Path rect(float x, float y, float w, float h) {
    auto r = raster::Path::rect(x, y, w, h);
    EXPECT_TRUE(r.ok());
    return std::move(r).value();
}

inline raster::Path circle(float cx, float cy, float r) {
    auto c = raster::Path::circle(cx, cy, r);
    EXPECT_TRUE(c.ok());
    return std::move(c).value();
}

inline raster::Path line(float x0, float y0, float x1, float y1) {
    // The path has just a move and a line, with no close, so it is one open segment.
    raster::Path p;
    p.move_to(x0, y0);
    p.line_to(x1, y1);
    return p;
}

inline raster::PremultipliedColor px(const motion::Canvas& c, std::uint32_t x, std::uint32_t y) {
    return c.pixmap.pixel(x, y);
}

inline std::uint8_t alpha_at(const motion::Canvas& c, std::uint32_t x, std::uint32_t y) {
    return c.pixmap.pixel(x, y).a;
}

// Every byte counts, colour as well as alpha; a pixmap with no bytes counts as blank.
inline bool blank(const motion::Canvas& c) {
    for (std::uint8_t b : c.pixmap.data()) {
        if (b != 0) return false;
    }
    return true;
}

inline int largest_difference(const motion::Canvas& a, const motion::Canvas& b) {
    return test_support::largest_difference(a.pixmap.data(), b.pixmap.data());
}

inline raster::PremultipliedColor rgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return raster::PremultipliedColor{r, g, b, a};
}

// This turns a braced list into a vector so it can be compared with a path's verbs in one
// expectation.
inline std::vector<raster::PathVerb> verbs(std::initializer_list<raster::PathVerb> v) { return v; }

inline void expect_near(raster::Point got, raster::Point want, float tolerance = 1e-6f) {
    // Each axis is checked on its own against the same tolerance, so a failure names the
    // coordinate that is off.
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
}

}  // namespace motion_test

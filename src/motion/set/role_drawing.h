#pragma once
// The small vocabulary the role pictures are drawn with. Design units with the
// hotspot at (0, 0), x right, y down: growing angles run clockwise on screen
// and −π/2 is straight up.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

#include "base/numbers.h"
#include "motion/color.h"
#include "motion/kit/sig_paths.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "raster/path.h"

namespace set {

// 0 at t = 0, 1 at t = 0.5, back to 0 at t = 1: the breathing of most pictures.
inline float breath(float t) { return 0.5f - 0.5f * std::cos(2.0f * morlo::pi * t); }

using morlo::smooth_step;

// The colour with its alpha scaled by k (limited to 0 … 1), rounded.
inline std::uint32_t at(std::uint32_t colour, float k) {
    k = k < 0.0f ? 0.0f : (k > 1.0f ? 1.0f : k);
    return motion::with_alpha(colour, std::uint8_t(std::round(k * float(motion::alpha(colour)))));
}

inline raster::Path rounded(std::initializer_list<raster::Point> corners, float radius) {
    return sig::rounded_polygon_path(std::span<const raster::Point>(corners.begin(), corners.size()), radius);
}

inline raster::Path sharp(std::initializer_list<raster::Point> corners) {
    return motion::polygon_path(std::span<const raster::Point>(corners.begin(), corners.size()));
}

// Empty (drawing nothing) only for a radius that is not above 0.
inline raster::Path circle(float cx, float cy, float radius) {
    auto path = raster::Path::circle(cx, cy, radius);
    return path ? std::move(path).value() : raster::Path{};
}

// A soft halo of the path in the colour: the shadow without an offset.
inline void glow(const motion::Pen& pen, const raster::Path& path, float blur, std::uint32_t colour) {
    pen.shadow(path, 0.0f, 0.0f, blur, colour);
}

// The thin-detail width on a canvas of s pixels per unit, at least 1.5 pixels.
inline float detail_width(float s) { return std::fmax(1.5f / s, 0.045f); }

}  // namespace set

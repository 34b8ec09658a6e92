#pragma once
// The short vocabulary in which the hand-drawn designs are written:
// the easing and wrapping functions of their timings, colours given as
// #RRGGBB, path shapes that draw nothing when refused, and gradient fills
// that fall back to their first stop. All arithmetic is single precision.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

#include "base/numbers.h"
#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/sig_paths.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "raster/path.h"

namespace sig::terms {

// 2πt, 4πt and 6πt are taken as these products, not as 2·π·t.
using morlo::two_pi;
inline constexpr float four_pi = 4.0f * morlo::pi;
inline constexpr float six_pi = 6.0f * morlo::pi;
inline constexpr float degree = 0.017453292f;

// x held to 0 … 1; not-a-number counts as 0.
inline float clamp01(float x) { return morlo::saturate_unit(x); }

// v²(3 − 2v): smooth_step holds v to 0 … 1 first, smooth_step_unclamped
// takes it as it is.
using morlo::smooth_step;
using morlo::smooth_step_unclamped;

using morlo::fract_trunc;

// fract_floor brings a phase back into 0 … 1 (unchanged there), so that t and
// t + 1 draw the same frame of a design with timed events.
using morlo::fract_floor;

// An alpha byte from a share of 255, clamped, halves away from zero.
inline std::uint8_t alpha_of(float share) { return morlo::round_u8(255.0f * clamp01(share)); }

// A channel on the 0 … 255 scale as a byte: rounded half away from zero and
// held to 0 … 255.
inline std::uint8_t channel(float v) { return morlo::round_u8(v); }

// A value on the 0 … 255 scale cut to a whole byte (truncated, held to 0 … 255).
inline std::uint8_t cut_byte(float v) { return morlo::saturate_u8(v); }

// The colour with alpha alpha_of(share).
inline std::uint32_t with_alpha_of(std::uint32_t colour, float share) {
    return motion::with_alpha(colour, alpha_of(share));
}

// The colour with its own alpha times k, rounded and held to 0 … 255.
inline std::uint32_t with_alpha_scaled(std::uint32_t colour, float k) {
    return motion::with_alpha(colour, channel(float(motion::alpha(colour)) * k));
}

// #RRGGBB with an alpha, as the drawing operations take it (0xAABBGGRR).
constexpr std::uint32_t hex(std::uint32_t rrggbb, std::uint8_t a = 255) {
    return (rrggbb >> 16 & 0xFFu) | (rrggbb & 0xFF00u) | (rrggbb & 0xFFu) << 16 | std::uint32_t(a) << 24;
}

inline raster::Path polygon(std::initializer_list<raster::Point> points) {
    return motion::polygon_path(std::span<const raster::Point>(points.begin(), points.size()));
}

inline raster::Path rounded(std::initializer_list<raster::Point> points, float radius) {
    return sig::rounded_polygon_path(std::span<const raster::Point>(points.begin(), points.size()), radius);
}

// A two-point closed polygon: stroked, it draws the segment a–b.
inline raster::Path line(raster::Point a, raster::Point b) { return polygon({a, b}); }

inline raster::Path circle(float cx, float cy, float radius) {
    auto path = raster::Path::circle(cx, cy, radius);
    return path ? std::move(path).value() : raster::Path{};
}

// The oval inscribed in the rectangle at (x, y) of size w × h.
inline raster::Path oval(float x, float y, float w, float h) {
    auto path = raster::Path::oval(x, y, w, h);
    return path ? std::move(path).value() : raster::Path{};
}

// The rectangle between two corners.
inline raster::Path rect(float x0, float y0, float x1, float y1) {
    auto path = raster::Path::rect(x0, y0, x1 - x0, y1 - y0);
    return path ? std::move(path).value() : raster::Path{};
}

// One colour.
inline raster::Shader solid(std::uint32_t colour) { return raster::Shader::solid(motion::raster_color(colour)); }

// Gradients in the units of the path they fill, padded unless told
// otherwise; a refused gradient is a solid shader of its first stop.
inline raster::Shader linear(raster::Point from, raster::Point to, std::span<const motion::ColorStop> stops,
                             raster::SpreadMode spread = raster::SpreadMode::Pad) {
    return motion::linear_shader(from, to, stops, spread);
}

inline raster::Shader linear(raster::Point from, raster::Point to, std::initializer_list<motion::ColorStop> stops) {
    return linear(from, to, std::span<const motion::ColorStop>(stops.begin(), stops.size()));
}

// A left-to-right gradient across an object's width, from x0 to x1.
inline raster::Shader across(float x0, float x1, std::initializer_list<motion::ColorStop> stops) {
    return linear({x0, 0.0f}, {x1, 0.0f}, stops);
}

// A highlight band running down from y0 to y1: transparent, `peak` alpha of
// #RRGGBB in the middle, transparent again.
inline raster::Shader highlight_band(float y0, float y1, std::uint32_t rrggbb, std::uint8_t peak) {
    return linear({0.0f, y0}, {0.0f, y1},
                  {{0.0f, hex(rrggbb, 0)}, {0.5f, hex(rrggbb, peak)}, {1.0f, hex(rrggbb, 0)}});
}

// From the centre out to the radius.
inline raster::Shader radial(raster::Point centre, float radius, std::span<const motion::ColorStop> stops) {
    return motion::radial_shader(centre, 0.0f, centre, radius, stops);
}

inline raster::Shader radial(raster::Point centre, float radius, std::initializer_list<motion::ColorStop> stops) {
    return radial(centre, radius, std::span<const motion::ColorStop>(stops.begin(), stops.size()));
}

// A blurred copy of the path laid under what follows: glows, smoke, halos.
inline void soft_fill(const motion::Pen& pen, const raster::Path& path, float blur, std::uint32_t colour) {
    pen.shadow(path, 0.0f, 0.0f, blur, colour);
}

}  // namespace sig::terms

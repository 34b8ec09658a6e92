// "Magic Wand": a dark wand leaning like a cursor, a rocking gold star on the
// hotspot and seven sparkles spraying out of it. The sparkles and the star
// keep their screen orientation; only the stick leans.

#include "motion/sig/wand.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/numbers.h"
#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/kit/sig_paths.h"
#include "motion/paths.h"
#include "motion/sig/designs.h"

namespace sig {

namespace {

using terms::alpha_of;
using terms::clamp01;
using terms::smooth_step;
using motion::ColorStop;
using motion::rgba;
using raster::Point;

// The alpha byte of a strength m: round(255 × clamp(m)), kept to a byte.

// A slightly tapering rod from y 0.1 to a rounded butt near y 1, in the
// wand's own frame (pointing straight down).
raster::Path stick_path() {
    raster::Path path;
    path.move_to(-0.028f, 0.1f);
    path.line_to(0.028f, 0.1f);
    path.line_to(0.04f, 1.0f);
    path.quad_to(0.0f, 1.03f, -0.04f, 1.0f);
    path.close();
    return path;
}

constexpr std::array<ColorStop, 3> band_fill{{
    {0.0f, rgba(0xFF, 0xE8, 0x96)},
    {0.5f, rgba(0xE2, 0xAA, 0x32)},
    {1.0f, rgba(0x96, 0x64, 0x14)},
}};
constexpr std::array<ColorStop, 3> stick_fill{{
    {0.0f, rgba(0x60, 0x40, 0x7C)},
    {0.5f, rgba(0x34, 0x20, 0x48)},
    {1.0f, rgba(0x1A, 0x10, 0x26)},
}};
constexpr std::array<ColorStop, 3> star_fill{{
    {0.0f, rgba(0xFF, 0xFC, 0xDC)},
    {0.45f, rgba(0xFF, 0xDA, 0x5C)},
    {1.0f, rgba(0xE8, 0x9E, 0x18)},
}};

// Seven sparkles, evenly staggered in their own life p (born at 0, gone at
// 1), each flying along its own direction between −0.6 and 1.3 radians.
void draw_sparkles(const motion::Pen& pen, float t) {
    for (int k = 0; k <= 6; ++k) {
        const float q = float(k) / 7.0f + t;
        const float p = morlo::fract_trunc(q);
        const float a = std::fmod(2.399f * float(k), 1.9f) - 0.6f;
        const float d = 0.1f + 0.45f * p;
        const float cx = 0.7f * d * std::cos(a);
        const float cy = d * std::fabs(std::sin(a)) + 0.12f * p;
        const float r = 0.05f * (1.0f - 0.6f * p);
        const float v = smooth_step(p / 0.15f) * (1.0f - p);
        const std::uint32_t colour = (k % 2 == 0) ? rgba(0xFF, 0xE2, 0x78) : rgba(0xFF, 0xFA, 0xE1);
        const raster::Path sparkle = sparkle_path(cx, cy, r);
        pen.shadow(sparkle, 0.0f, 0.0f, 0.02f, rgba(0xFF, 0xBE, 0x3C, alpha_of(0.7f * v)));
        pen.stroke(sparkle, rgba(0xAA, 0x6E, 0x14, alpha_of(0.8f * v)), 0.012f);
        pen.fill(sparkle, motion::with_alpha(colour, alpha_of(v)));
    }
}

// Points up and rocks ±0.12 radians once per loop while breathing ±7 %.
void draw_star(const motion::Pen& pen, float t) {
    const float turn = 2.0f * morlo::pi * t;
    const float s = std::sin(turn);
    const float outer = 0.15f * (1.0f + 0.07f * s);
    const float a0 = 0.12f * s - morlo::pi / 2.0f;
    std::array<Point, 10> points{};
    for (int j = 0; j < 10; ++j) {
        const float angle = a0 + float(j) * morlo::pi / 5.0f;
        const float radius = (j % 2 == 0) ? outer : 0.47f * outer;
        points[std::size_t(j)] = Point{radius * std::cos(angle), radius * std::sin(angle)};
    }
    const raster::Path star = rounded_polygon_path(points, 0.012f);

    // 150 at t = 0, brightest (210) at t = 0.5.
    const float swell = std::min(std::max((0.5f - 0.5f * std::cos(turn)) * 60.0f, 0.0f), 255.0f);
    pen.shadow(star, 0.0f, 0.0f, 0.09f, rgba(0xFF, 0xC8, 0x46, std::uint8_t(150 + int(swell))));
    const Point light{-0.03f, -0.04f};
    pen.fill_shader(star, motion::radial_shader(light, 0.0f, light, 1.2f * outer, star_fill));
    pen.stroke(star, rgba(0x96, 0x5A, 0x0A, 220), 0.018f);

    // Swells and shrinks twice per loop, radius 0.021 … 0.035.
    const float pulse = 0.6f + 0.4f * (0.5f - 0.5f * std::cos(4.0f * morlo::pi * t));
    pen.fill(sparkle_path(-0.03f, -0.05f, 0.035f * pulse), rgba(0xFF, 0xFF, 0xFF, 240));
}

}  // namespace

void wand_gold_band(const raster::Path& stick, const motion::Pen& pen, float y0, float y1) {
    raster::Path band;
    (void)band.push_rect(-0.045f, y0, 0.045f - -0.045f, y1 - y0);  // y0 < y1 by contract
    pen.fill_shader_clipped(stick, band, motion::linear_shader(Point{-0.045f, 0.0f}, Point{0.045f, 0.0f}, band_fill));
}

void draw_wand(motion::Canvas& canvas, float t) {
    const motion::Pen screen(canvas);
    draw_sparkles(screen, t);

    const motion::Pen leaning(canvas, object_lean);
    const raster::Path stick = stick_path();
    standard_shadow(leaning, stick);
    leaning.fill_shader(stick, motion::linear_shader(Point{-0.04f, 0.0f}, Point{0.04f, 0.0f}, stick_fill));
    wand_gold_band(stick, leaning, 0.62f, 0.66f);
    wand_gold_band(stick, leaning, 0.69f, 0.71f);
    leaning.stroke(stick, rgba(0x18, 0x14, 0x1E, 150), 0.018f);

    draw_star(screen, t);
}

}  // namespace sig

// "Strawberry": a berry modelled pointing down +y with its point at the
// hotspot, tipped toward the lower right by a Pen rotation that rocks a few
// degrees around the cursor lean. It does not ask for the arrow, so the
// arrow override leaves it as it is.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/kit/sig_paths.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "motion/sig/designs.h"

namespace sig {

namespace {

using terms::clamp01;
using terms::line;
using terms::oval;
using terms::smooth_step_unclamped;
using motion::ColorStop;
using motion::rgba;
using raster::Point;

raster::Path strawberry_body() {
    raster::Path path;
    path.move_to(0.0f, 0.0f);
    path.cubic_to(0.17f, 0.08f, 0.28f, 0.4f, 0.26f, 0.6f);
    path.cubic_to(0.25f, 0.78f, 0.1f, 0.84f, 0.0f, 0.82f);
    path.cubic_to(-0.1f, 0.84f, -0.25f, 0.78f, -0.26f, 0.6f);
    path.cubic_to(-0.28f, 0.4f, -0.17f, 0.08f, 0.0f, 0.0f);
    path.close();
    return path;
}

constexpr std::array<Point, 4> leaf_points{{{0.0f, 0.78f}, {0.05f, 0.86f}, {0.0f, 1.0f}, {-0.05f, 0.86f}}};

constexpr std::array<ColorStop, 3> berry_fill{{
    {0.0f, rgba(0xFF, 0x78, 0x6E)},
    {0.55f, rgba(0xE8, 0x24, 0x34)},
    {1.0f, rgba(0xAA, 0x0A, 0x22)},
}};
constexpr std::array<ColorStop, 2> leaf_fill{{{0.0f, rgba(0x46, 0x96, 0x3C)}, {1.0f, rgba(0x8C, 0xD2, 0x5A)}}};

// Seven rows of seeds, each row as wide as the berry allows there; odd rows
// are shifted right, and a seed the shift pushes past the row's edge is left
// out (one sitting exactly on the edge is kept).
void draw_seeds(const motion::Pen& pen, const raster::Path& body) {
    const auto mask = pen.mask(body);
    if (!mask) return;
    const raster::Shader dimple = raster::Shader::solid(motion::raster_color(rgba(0x96, 0x00, 0x14, 110)));
    const raster::Shader seed = raster::Shader::solid(motion::raster_color(rgba(0xFF, 0xE2, 0x78)));
    for (int i = 0; i <= 6; ++i) {
        const float y = 0.12f + 0.095f * float(i);
        const float w = std::min(y / 0.6f, 1.0f);
        const float h = 0.26f * std::pow(w, 0.7f) - 0.05f;
        const int n = int(std::floor(2.0f * h / 0.085f));
        const float shift = (i % 2 == 1) ? 0.02f : 0.0f;
        for (int j = 0; j <= n; ++j) {
            const float x = float(j) * 2.0f * h / float(std::max(n, 1)) - h + shift;
            if (std::fabs(x) > h) continue;
            pen.fill_shader_masked(*mask, oval(x - 0.016f, y - 0.014f, 0.032f, 0.04f), dimple);
            pen.fill_shader_masked(*mask, oval(x - 0.01f, y - 0.016f, 0.02f, 0.032f), seed);
        }
    }
}

}  // namespace

void draw_strawberry(motion::Canvas& canvas, float t) {
    const float theta = 2.0f * std::sin(2.0f * morlo::pi * t) - 42.0f;
    // θ in degrees, clockwise on screen for θ > 0.
    const motion::Pen pen(canvas, raster::Transform::from_rotate(theta));
    const raster::Path body = strawberry_body();

    standard_shadow(pen, body);
    pen.fill_shader(body, motion::radial_shader(Point{-0.1f, 0.45f}, 0.0f, Point{-0.1f, 0.45f}, 0.5f, berry_fill));
    draw_seeds(pen, body);

    const raster::Path leaf = rounded_polygon_path(leaf_points, 0.02f);
    for (int k = 0; k <= 4; ++k) {
        const float radians = 0.45f * float(k) - 0.9f;
        const raster::Path turned = motion::rotate_path(leaf, radians * 57.29578f, 0.0f, 0.8f);
        pen.fill_shader(turned, motion::linear_shader(Point{0.0f, 0.8f}, Point{0.0f, 1.0f}, leaf_fill));
        pen.stroke(turned, rgba(0x1E, 0x50, 0x1E, 200), 0.012f);
    }
    pen.stroke(line({0.0f, 0.84f}, {0.03f, 0.98f}), rgba(0x46, 0x78, 0x28), 0.028f);
    pen.stroke(body, rgba(0x78, 0x00, 0x18, 210), 0.018f);
    pen.fill_shader_clipped(body, oval(-0.16f, 0.3f, 0.08f, 0.24f),
                            raster::Shader::solid(motion::raster_color(rgba(0xFF, 0xFF, 0xFF, 110))));

    // Twinkle once per loop: grows over t 0 … 0.1, gone by 0.3; no glow.
    const float a = clamp01(t / 0.1f);
    const float b = clamp01((t - 0.1f) / 0.2f);
    const float v = smooth_step_unclamped(a) * (1.0f - smooth_step_unclamped(b));
    if (v > 0.0f) {
        const auto alpha = std::uint8_t(std::min(std::max(255.0f * v, 0.0f), 255.0f));
        pen.fill(sparkle_path(-0.1f, 0.3f, 0.07f * v), rgba(0xFF, 0xFF, 0xFF, alpha));
    }
}

}  // namespace sig

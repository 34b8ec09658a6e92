// "Paper Plane" and "Strawberry": a swaying object modelled pointing down +y
// with its point at the hotspot, tipped toward the lower right by a Pen
// rotation that rocks a few degrees around the cursor lean. Neither asks for
// the arrow, so the arrow override leaves them as they are.

#include <algorithm>
#include <array>
#include <cmath>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "motion/sig/design_helpers.h"
#include "motion/sig/drawing_terms.h"
#include "motion/sig/designs.h"
#include "motion/sig/sig_paths.h"

namespace sig {

namespace {

using terms::clamp01;
using terms::smooth;
using motion::ColorStop;
using motion::rgba;
using raster::Point;

raster::Path oval(float x, float y, float w, float h) {
    raster::Path path;
    (void)path.push_oval(x, y, w, h);  // fixed, positive sizes: never refused
    return path;
}

raster::Path line(Point a, Point b) {
    const std::array<Point, 2> points{a, b};
    return motion::polygon_path(points);
}

// θ in degrees, clockwise on screen for θ > 0.
motion::Pen swaying_pen(motion::Canvas& canvas, float degrees) {
    return motion::Pen(canvas, raster::Transform::from_rotate(degrees));
}

// --- Paper Plane ---

constexpr std::array<Point, 5> plane_points{{{0.0f, 0.0f}, {0.44f, 0.9f}, {0.07f, 0.95f}, {0.0f, 0.74f}, {-0.44f, 0.9f}}};
constexpr std::array<Point, 3> right_wing_points{{{0.0f, 0.0f}, {0.44f, 0.9f}, {0.07f, 0.95f}}};
constexpr std::array<Point, 3> keel_points{{{0.0f, 0.0f}, {0.07f, 0.95f}, {0.0f, 0.74f}}};
constexpr std::array<Point, 3> left_wing_points{{{0.0f, 0.0f}, {-0.44f, 0.9f}, {0.0f, 0.74f}}};

constexpr std::array<ColorStop, 2> right_wing_fill{{{0.0f, rgba(0xEC, 0xF0, 0xF8)}, {1.0f, rgba(0xCE, 0xD6, 0xE6)}}};
constexpr std::array<ColorStop, 2> keel_fill{{{0.0f, rgba(0xAA, 0xB4, 0xCC)}, {1.0f, rgba(0x8C, 0x98, 0xB6)}}};
constexpr std::array<ColorStop, 2> left_wing_fill{{{0.0f, rgba(0xF0, 0xF4, 0xFC)}, {1.0f, rgba(0xFF, 0xFF, 0xFF)}}};

// --- Strawberry ---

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

void draw_paper_plane(motion::Canvas& canvas, float t) {
    const float theta = 3.0f * std::sin(2.0f * motion::kPi * t) - 45.0f;
    const motion::Pen pen = swaying_pen(canvas, theta);
    const raster::Path plane = motion::polygon_path(plane_points);
    const raster::Path left_wing = motion::polygon_path(left_wing_points);

    // The offset moves by two whole dash periods (2 × 0.12) per loop, so the
    // dashes travel along the line without a seam.
    raster::Path flight;
    flight.move_to(0.0f, 1.0f);
    flight.cubic_to(0.14f, 1.18f, -0.14f, 1.3f, 0.02f, 1.5f);
    pen.stroke_dashed(flight, rgba(0x8C, 0xA0, 0xCD, 230), 0.03f, 0.05f, 0.07f, -0.24f * t);

    standard_shadow(pen, plane);
    pen.fill_shader(motion::polygon_path(right_wing_points),
                    motion::linear_shader(Point{0.0f, 0.3f}, Point{0.4f, 0.9f}, right_wing_fill));
    pen.fill_shader(motion::polygon_path(keel_points),
                    motion::linear_shader(Point{0.0f, 0.4f}, Point{0.07f, 0.95f}, keel_fill));
    pen.fill_shader(left_wing, motion::linear_shader(Point{-0.4f, 0.9f}, Point{0.0f, 0.2f}, left_wing_fill));
    pen.stroke(line({0.0f, 0.02f}, {0.0f, 0.74f}), rgba(0x78, 0x86, 0xAA, 200), 0.012f);
    pen.stroke_clipped(left_wing, line({-0.02f, 0.1f}, {-0.3f, 0.83f}), rgba(0xAA, 0xB6, 0xD2, 150), 0.008f);
    pen.stroke(plane, rgba(0x28, 0x34, 0x56, 170), 0.02f);
}

void draw_strawberry(motion::Canvas& canvas, float t) {
    const float theta = 2.0f * std::sin(2.0f * motion::kPi * t) - 42.0f;
    const motion::Pen pen = swaying_pen(canvas, theta);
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
    const float v = smooth(a) * (1.0f - smooth(b));
    if (v > 0.0f) {
        const auto alpha = std::uint8_t(std::min(std::max(255.0f * v, 0.0f), 255.0f));
        pen.fill(sparkle_path(-0.1f, 0.3f, 0.07f * v), rgba(0xFF, 0xFF, 0xFF, alpha));
    }
}

}  // namespace sig

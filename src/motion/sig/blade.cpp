// "Katana" (the Samurai collection's blade, not "Sakura Katana"): a curved
// steel blade leaning like a cursor with its point on the hotspot, gold
// collar, guard and pommel and a wrapped handle. A shine slides down the
// blade once per loop, and early in each loop two crescent slashes cross at
// the point and fade; the slashes keep their screen orientation.

#include <algorithm>
#include <array>
#include <cmath>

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

using terms::alpha_of;
using terms::clamp01;
using terms::smooth_step;
using motion::ColorStop;
using motion::rgba;
using raster::Point;

// round(255 × min(m, 1)) kept to a byte.

// The edge on the +x side bellies out near the point.
raster::Path blade_path() {
    raster::Path path;
    path.move_to(0.0f, 0.0f);
    path.cubic_to(0.05f, 0.05f, 0.07f, 0.13f, 0.065f, 0.22f);
    path.quad_to(0.058f, 0.5f, 0.042f, 0.72f);
    path.line_to(-0.028f, 0.72f);
    path.quad_to(-0.008f, 0.45f, -0.01f, 0.13f);
    path.quad_to(-0.012f, 0.05f, 0.0f, 0.0f);
    path.close();
    return path;
}

raster::Path box(float left, float top, float right, float bottom, float radius) {
    const std::array<Point, 4> corners{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    return rounded_polygon_path(corners, radius);
}

// The temper line zigzags between two slowly diverging rails: curve i ends
// at height 0.03 + 0.68 i / 12, at x = 0.01 y + 0.0096 (odd i) or + 0.024
// (even i), its control point 0.012 right of and 0.03 above the end.
raster::Path temper_line() {
    raster::Path path;
    path.move_to(0.005f, 0.03f);
    for (int i = 1; i <= 12; ++i) {
        const float y = 0.03f + 0.68f * float(i) / 12.0f;
        const float x = 0.01f * y + ((i % 2 == 1) ? 0.0096f : 0.024f);
        path.quad_to(x + 0.012f, y - 0.03f, x, y);
    }
    return path;
}

struct Slash {
    Point start;
    Point end;
    float bulge;
};

// Screen-aligned around the hotspot; the two cross there like an X.
constexpr std::array<Slash, 2> slashes{{
    {{-0.2f, -0.16f}, {0.2f, 0.15f}, 0.06f},
    {{-0.18f, 0.16f}, {0.2f, -0.15f}, -0.06f},
}};

constexpr std::array<ColorStop, 3> gold{{
    {0.0f, rgba(0xFF, 0xE8, 0x96)},
    {0.5f, rgba(0xD6, 0x9C, 0x28)},
    {1.0f, rgba(0x82, 0x54, 0x0C)},
}};
constexpr std::array<ColorStop, 3> steel{{
    {0.0f, rgba(0xFF, 0xFF, 0xFF)},
    {0.4f, rgba(0xDC, 0xE2, 0xEC)},
    {1.0f, rgba(0x78, 0x82, 0x96)},
}};
constexpr std::array<ColorStop, 3> shine{{
    {0.0f, rgba(0xFF, 0xFF, 0xFF, 0)},
    {0.5f, rgba(0xFF, 0xFF, 0xFF, 170)},
    {1.0f, rgba(0xFF, 0xFF, 0xFF, 0)},
}};
constexpr std::array<ColorStop, 3> guard_fill{{
    {0.0f, rgba(0xFF, 0xE2, 0x8C)},
    {0.5f, rgba(0xC8, 0x8C, 0x24)},
    {1.0f, rgba(0x6E, 0x46, 0x0A)},
}};
constexpr std::array<ColorStop, 2> handle_fill{{{0.0f, rgba(0x34, 0x2E, 0x34)}, {1.0f, rgba(0x0C, 0x0A, 0x0E)}}};
constexpr std::array<ColorStop, 2> wrap_fill{{{0.0f, rgba(0xF0, 0x46, 0x46)}, {1.0f, rgba(0x96, 0x10, 0x1A)}}};

void draw_slashes(const motion::Pen& pen, float t) {
    for (int k = 0; k <= 1; ++k) {
        const Slash& slash = slashes[std::size_t(k)];
        const float s = 0.04f + 0.07f * float(k);
        const float grow = smooth_step((t - s) / 0.06f);
        const float fade = 1.0f - smooth_step((t - s - 0.12f) / 0.18f);
        if (grow <= 0.0f || fade <= 0.0f) continue;

        const Point p = slash.start;
        const Point q{p.x + (slash.end.x - p.x) * grow, p.y + (slash.end.y - p.y) * grow};
        const Point d{q.x - p.x, q.y - p.y};
        const float l = std::max(std::sqrt(d.x * d.x + d.y * d.y), 0.0001f);
        const Point n{-d.y / l, d.x / l};
        const Point m{(p.x + q.x) / 2.0f, (p.y + q.y) / 2.0f};
        // A sliver: both curves bow to the same side, by g·a and g·a − 0.035.
        const float outer = slash.bulge * grow;
        const float inner = slash.bulge * grow - 0.035f;
        raster::Path crescent;
        crescent.move_to(p.x, p.y);
        crescent.quad_to(m.x + n.x * outer, m.y + n.y * outer, q.x, q.y);
        crescent.quad_to(m.x + n.x * inner, m.y + n.y * inner, p.x, p.y);
        crescent.close();

        pen.shadow(crescent, 0.0f, 0.0f, 0.025f, rgba(0x96, 0xBE, 0xFF, alpha_of(0.8f * fade)));
        pen.fill(crescent, rgba(0xFF, 0xFF, 0xFF, alpha_of(fade)));
    }
}

}  // namespace

void draw_blade(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, object_lean);
    const raster::Path blade = blade_path();
    const raster::Path collar = box(-0.034f, 0.7f, 0.05f, 0.75f, 0.01f);
    const raster::Path guard = box(-0.13f, 0.745f, 0.15f, 0.79f, 0.022f);
    const raster::Path handle = box(-0.038f, 0.785f, 0.05f, 1.13f, 0.025f);
    const raster::Path pommel = box(-0.042f, 1.1f, 0.054f, 1.15f, 0.02f);

    standard_shadow(pen, blade);
    standard_shadow(pen, guard);
    standard_shadow(pen, handle);

    pen.fill_shader(blade, motion::linear_shader(Point{-0.03f, 0.0f}, Point{0.07f, 0.0f}, steel));
    const raster::Path temper = temper_line();
    pen.shadow(temper, 0.0f, 0.0f, 0.012f, rgba(0xFF, 0xFF, 0xFF, 120));
    pen.stroke_clipped(blade, temper, rgba(0xFF, 0xFF, 0xFF, 230), 0.01f);

    // At −0.1 until t = 0.35, sliding to 0.85 by t = 0.85; at both resting
    // places the band lies off the blade and shows nothing.
    const float c = smooth_step(2.0f * (t - 0.35f)) * 0.95f - 0.1f;
    raster::Path band;
    (void)band.push_rect(-0.1f, c - 0.08f, 0.1f - -0.1f, (c + 0.08f) - (c - 0.08f));
    pen.fill_shader_clipped(blade, band, motion::linear_shader(Point{0.0f, c - 0.08f}, Point{0.0f, c + 0.08f}, shine));
    pen.stroke(blade, rgba(0x24, 0x28, 0x36, 210), 0.016f);

    pen.fill_shader(collar, motion::linear_shader(Point{-0.034f, 0.0f}, Point{0.05f, 0.0f}, gold));
    pen.fill_shader(guard, motion::linear_shader(Point{0.0f, 0.745f}, Point{0.0f, 0.79f}, guard_fill));
    pen.stroke(guard, rgba(0x46, 0x28, 0x04, 220), 0.012f);
    pen.fill_shader(handle, motion::linear_shader(Point{-0.04f, 0.0f}, Point{0.05f, 0.0f}, handle_fill));
    if (const auto inside = pen.mask(handle)) {
        for (int k = 0; k <= 6; ++k) {
            const float y = 0.8f + 0.046f * float(k);
            const std::array<Point, 4> diamond{{
                {0.006f, y},
                {0.04f, y + 0.023f},
                {0.006f, y + 0.046f},
                {-0.028f, y + 0.023f},
            }};
            pen.fill_shader_masked(*inside, motion::polygon_path(diamond),
                                   motion::linear_shader(Point{-0.03f, y}, Point{0.04f, y + 0.046f}, wrap_fill));
        }
    }
    pen.stroke(handle, rgba(0x08, 0x06, 0x0A, 230), 0.012f);
    pen.fill_shader(pommel, motion::linear_shader(Point{-0.042f, 0.0f}, Point{0.054f, 0.0f}, gold));
    pen.stroke(pommel, rgba(0x46, 0x28, 0x04, 220), 0.01f);

    draw_slashes(motion::Pen(canvas), t);
}

}  // namespace sig

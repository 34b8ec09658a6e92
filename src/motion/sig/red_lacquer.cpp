// Red Lacquer: a pointed top piece over two widening lacquered tiers, joined
// by studded bars. At the start of each loop the tiers spring up toward the
// tip and settle with a damped bounce; later a warm shine sweeps across.

#include "motion/sig/red_lacquer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/kit/sig_paths.h"
#include "motion/paths.h"
#include "motion/sig/designs.h"

namespace sig {

namespace {

using terms::clamp01;
using terms::smooth_step;
using terms::fract_floor;
using motion::rgba;

// The rotation by −26° about the hotspot: a shallower lean than the other
// objects'.
constexpr raster::Transform lacquer_lean{0.8987941f, 0.4383712f, -0.4383712f, 0.8987941f, 0.0f, 0.0f};

constexpr std::uint32_t near_black = rgba(0x0E, 0x0C, 0x10);
constexpr std::uint32_t bar_highlight = rgba(0x82, 0x78, 0x82, 170);

raster::Path top_piece_path() {
    raster::Path p;
    p.move_to(0.0f, 0.0f);
    p.line_to(0.15f, 0.33f);
    p.line_to(0.2f, 0.4f);
    p.quad_to(0.0f, 0.44f, -0.2f, 0.4f);
    p.line_to(-0.15f, 0.33f);
    p.close();
    return p;
}

raster::Path rounded_box(float x0, float y0, float x1, float y1, float r) {
    const raster::Point pts[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    return rounded_polygon_path(pts, r);
}

void fill_circle(const motion::Pen& pen, float x, float y, float r, std::uint32_t colour) {
    if (auto c = raster::Path::circle(x, y, r); c.ok()) pen.fill(c.value(), colour);
}

}  // namespace

raster::Path lacquer_tier_path(float a, float b, float c, float d) {
    raster::Path p;
    p.move_to(-a, b);
    p.quad_to(0.0f, b - 0.04f, a, b);
    p.line_to(0.9f * c, d - 0.05f);
    p.line_to(c, d);
    p.quad_to(0.0f, d + 0.04f, -c, d);
    p.line_to(-0.9f * c, d - 0.05f);
    p.close();
    return p;
}

void lacquer_piece(const motion::Pen& pen, const raster::Path& path, float w, float top, float bottom) {
    standard_shadow(pen, path);
    const motion::ColorStop lacquer[] = {
        {0.0f, rgba(0xFF, 0x78, 0x60)}, {0.32f, rgba(0xDE, 0x24, 0x20)}, {1.0f, rgba(0x74, 0x06, 0x0E)}};
    pen.fill_shader(path, motion::linear_shader({-w, top}, {w, bottom}, lacquer));
    // Clipped to itself, only the inner half of the stroke shows: a rim 0.025 wide.
    pen.stroke_clipped(path, path, rgba(0x64, 0x00, 0x0C, 170), 0.05f);
    const float x0 = -w, y0 = top - 0.05f, x1 = -0.3f * w, y1 = bottom + 0.05f;
    if (auto band = raster::Path::rect(x0, y0, x1 - x0, y1 - y0); band.ok()) {
        const motion::ColorStop sheen[] = {{0.0f, rgba(0xFF, 0xFF, 0xFF, 120)}, {1.0f, rgba(0xFF, 0xFF, 0xFF, 0)}};
        pen.fill_shader_clipped(path, band.value(), motion::linear_shader({-w, 0.0f}, {-0.3f * w, 0.0f}, sheen));
    }
    pen.stroke(path, rgba(0x2C, 0x04, 0x08, 235), 0.022f);
}

void lacquer_studded_bar(const motion::Pen& pen, float y, float L, float w) {
    pen.fill(rounded_box(-0.02f, y - L, 0.02f, y + 0.02f, 0.012f), near_black);
    const raster::Path bar = rounded_box(-w, y - 0.024f, w, y + 0.024f, 0.024f);
    standard_shadow(pen, bar);
    pen.fill(bar, near_black);
    pen.fill(rounded_box(0.02f - w, y - 0.016f, w - 0.02f, y - 0.006f, 0.005f), bar_highlight);
    for (float x : {-w, w}) {
        fill_circle(pen, x, y, 0.034f, near_black);
        fill_circle(pen, x - 0.01f, y - 0.01f, 0.01f, bar_highlight);
    }
}

void draw_red_lacquer(motion::Canvas& canvas, float t) {
    t = fract_floor(t);
    const motion::Pen pen(canvas, lacquer_lean);

    // Rises over the first tenth of the loop, then rings down: exp(−7u)
    // leaves |b| < 0.002 by the loop's end, so the seam is invisible.
    float b;
    if (t < 0.1f) {
        b = smooth_step(t / 0.1f);
    } else {
        const float u = t - 0.1f;
        b = std::exp(-7.0f * u) * std::cos(30.0f * u);
    }
    const float m = 0.06f * b;
    const float n = 0.12f * b;

    const raster::Path middle = lacquer_tier_path(0.12f, 0.3f - m, 0.33f, 0.66f - m);
    const raster::Path bottom = lacquer_tier_path(0.2f, 0.56f - n, 0.46f, 0.95f - n);
    const raster::Path top = top_piece_path();

    lacquer_piece(pen, bottom, 0.46f, 0.56f - n, 0.95f - n);
    lacquer_studded_bar(pen, 0.74f - n, 0.12f, 0.13f);
    lacquer_piece(pen, middle, 0.33f, 0.3f - m, 0.66f - m);
    lacquer_studded_bar(pen, 0.47f - m, 0.1f, 0.1f);
    lacquer_piece(pen, top, 0.2f, 0.0f, 0.44f);

    // The shine's centre on x + y: parked at −0.6 until t = 0.3, then across
    // to 1.8 by t = 0.95, off the object at both ends.
    const float p = smooth_step((t - 0.3f) / 0.65f) * 2.4f - 0.6f;
    const raster::Point strip[] = {
        {p - 0.15f + 2.0f, -2.0f}, {p + 0.15f + 2.0f, -2.0f}, {p + 0.15f - 2.0f, 2.0f}, {p - 0.15f - 2.0f, 2.0f}};
    const raster::Path band = motion::polygon_path(strip);
    const motion::ColorStop shine[] = {{0.0f, rgba(0xFF, 0xFF, 0xFF, 0)},
                                       {0.5f, rgba(0xFF, 0xE6, 0xDC, 120)},
                                       {1.0f, rgba(0xFF, 0xFF, 0xFF, 0)}};
    for (const raster::Path* piece : {&bottom, &middle, &top}) {
        pen.fill_shader_clipped(*piece, band, motion::linear_shader({p - 0.2f, 0.0f}, {p + 0.2f, 0.0f}, shine));
    }
}

}  // namespace sig

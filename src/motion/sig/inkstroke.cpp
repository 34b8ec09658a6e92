// Inkstroke (id 24) of the Samurai collection: the arrow painted as one
// calligraphy brush stroke on an ink wash, flicks of the brush growing from
// its lower edge.

#include "motion/sig/inkstroke.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/arrow.h"
#include "motion/kit/drawing_terms.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "motion/sig/designs.h"

namespace sig {

namespace {

using terms::clamp01;
using terms::linear;
using terms::smooth_step;

constexpr float brush_step = 0.006f;  // design units between brush samples at most

struct Flick {
    raster::Point start;
    float length;
    float direction;  // radians
};

constexpr std::array<Flick, 5> flicks{{
    {{0.38f, 0.9f}, 0.42f, 0.05f},
    {{0.42f, 0.82f}, 0.36f, 0.14f},
    {{0.45f, 0.74f}, 0.28f, 0.22f},
    {{0.44f, 0.96f}, 0.3f, -0.06f},
    {{0.5f, 0.68f}, 0.2f, 0.3f},
}};

// The outline scaled about (0.22, 0.58) by 1.035 and by 0.97: bristle marks
// that show only where they cross the brush.
constexpr std::array<raster::Point, 7> outer_hairline{{
    {-0.0077f, -0.0203f}, {-0.0077f, 0.8491f}, {0.1993f, 0.667975f}, {0.339025f, 1.0147f},
    {0.47875f, 0.957775f}, {0.339025f, 0.6214f}, {0.6133f, 0.6214f},
}};
constexpr std::array<raster::Point, 7> inner_hairline{{
    {0.0066f, 0.0174f}, {0.0066f, 0.8322f}, {0.2006f, 0.66245f}, {0.33155f, 0.9874f},
    {0.4625f, 0.93405f}, {0.33155f, 0.6188f}, {0.5886f, 0.6188f},
}};

float edge_length(int edge) {
    const raster::Point p = arrow_polygon[edge];
    const raster::Point q = arrow_polygon[(edge + 1) % 7];
    const float dx = q.x - p.x;
    const float dy = q.y - p.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The flicks' growth: up to 1 by t = 0.18, back down to 0.4 by t = 0.9.
float flick_growth(float t) {
    return smooth_step(t / 0.18f) * (1.0f - 0.6f * smooth_step((t - 0.3f) / (0.9f - 0.3f)));
}

raster::Path build_brush() {
    raster::Path brush;
    float walked = 0.0f;
    for (int edge = 0; edge < 7; ++edge) {
        const raster::Point p = arrow_polygon[edge];
        const raster::Point q = arrow_polygon[(edge + 1) % 7];
        const float length = edge_length(edge);
        const int n = inkstroke_edge_samples(edge);
        // j stops short of n: the edge's end is the next edge's first sample.
        for (int j = 0; j < n; ++j) {
            const float f = float(j) / float(n);
            const float s = (walked + length * float(j) / float(n)) / inkstroke_perimeter;
            (void)brush.push_circle(p.x + (q.x - p.x) * f, p.y + (q.y - p.y) * f, inkstroke_brush_radius(s));
        }
        walked += length;
    }
    return brush;
}

}  // namespace

float inkstroke_brush_radius(float s) {
    const float swell =
        0.021f + 0.01f * std::sin(6.0f * morlo::pi * s + 0.8f) + 0.004f * std::sin(22.0f * morlo::pi * s);
    const float start = 0.4f + 0.6f * smooth_step(s / 0.05f);
    const float end = 1.0f - 0.6f * smooth_step((s - 0.8f) / (1.0f - 0.8f));
    return swell * start * end;
}

int inkstroke_edge_samples(int edge) { return int(std::ceil(edge_length(edge) / brush_step)); }

raster::Path inkstroke_brush_path() {
    // Fixed geometry of 519 circles: built once, only read afterwards.
    static const raster::Path brush = build_brush();
    return brush;
}

float inkstroke_flick_reach(float t) { return 0.55f + 0.45f * flick_growth(t); }

void draw_inkstroke(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    // The sharp-cornered polygon, not the rounded silhouette: the brush
    // follows the corners, and the arrow override does not apply here.
    const raster::Path outline = motion::polygon_path(arrow_polygon);
    const raster::Path brush = inkstroke_brush_path();

    static constexpr std::array<motion::ColorStop, 2> wash{{{0.0f, motion::rgba(0x1E, 0x1A, 0x18, 120)},
                                                            {1.0f, motion::rgba(0x0C, 0x0A, 0x0A, 160)}}};
    pen.fill_shader(outline, linear({0.0f, 0.0f}, {0.5f, 1.0f}, wash));

    const float g = flick_growth(t);
    const float reach = inkstroke_flick_reach(t);
    for (int k = 0; k < 5; ++k) {
        const Flick& flick = flicks[k];
        const float kf = float(k);
        const float length = flick.length * reach;
        const float dx = length * std::cos(flick.direction);
        const float dy = length * (std::sin(flick.direction) + 0.04f);
        const float x = flick.start.x;
        const float y = flick.start.y;
        raster::Path path;
        path.move_to(x, y);
        path.quad_to(x + dx / 2.0f, y + dy / 2.0f - 0.02f, x + dx, y + dy);
        const float dash = 0.07f + 0.025f * kf;
        const float offset = -0.03f * kf - 0.1f * g;
        pen.stroke_dashed(path, motion::rgba(0x0A, 0x08, 0x08, 200), 0.04f - 0.003f * kf, dash, 0.014f, offset);
        pen.stroke_dashed(path, motion::rgba(0xF0, 0xE4, 0xC6), 0.022f - 0.003f * kf, dash, 0.014f, offset);
    }

    const float e1 = smooth_step((t - 0.03f) / 0.32f);
    const float e0 = smooth_step((t - 0.35f) / (0.6f - 0.35f));
    if (e1 > 0.0f && 1.0f - e0 > 0.0f) {
        const auto a = std::uint8_t(std::round(255.0f * std::min(1.0f, 1.0f - e0)));
        for (int k = 0; k < 3; ++k) {
            const float kf = float(k);
            raster::Path drop;
            const float x = 0.5f + e1 * (0.12f + 0.05f * kf);
            const float y = 0.8f + e1 * (0.06f * kf - 0.03f) + 0.05f * (e1 * e1);
            (void)drop.push_circle(x, y, std::max(0.012f - 0.003f * kf, 0.0005f));
            pen.fill(drop, motion::rgba(0xEC, 0xDE, 0xBE, a));
        }
    }

    pen.shadow(brush, 0.0f, 0.0f, 0.02f, motion::rgba(0x08, 0x06, 0x06, 220));
    pen.shadow(brush, 0.02f, 0.04f, 0.04f, motion::rgba(0, 0, 0, 90));
    static constexpr std::array<motion::ColorStop, 2> paper{{{0.0f, motion::rgba(0xFC, 0xF4, 0xDE)},
                                                             {1.0f, motion::rgba(0xE2, 0xCE, 0xA6)}}};
    pen.fill_shader(brush, linear({0.0f, 0.0f}, {0.6f, 1.0f}, paper));

    // Both hairlines are clipped to the brush: one mask serves them.
    if (const auto inside = pen.mask(brush)) {
        pen.stroke_masked(*inside, motion::polygon_path(outer_hairline), motion::rgba(0xC4, 0xAC, 0x84, 170), 0.006f);
        pen.stroke_masked(*inside, motion::polygon_path(inner_hairline), motion::rgba(0xCE, 0xB8, 0x92, 140), 0.006f);
    }

    // Dash plus gap is the perimeter, so one dash runs round once per loop.
    pen.stroke_dashed(outline, motion::rgba(0xFF, 0xFF, 0xFF, 170), 0.014f, 0.14f, 2.95241523f,
                      -inkstroke_perimeter * t);
}

}  // namespace sig

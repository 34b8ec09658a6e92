// "Tsuba" of the Samurai collection: a short blade through a gold-waved iron
// guard, drawn leaning like a cursor. It is modelled pointing down +y with its
// point at the hotspot and drawn through the object lean.

#include <cmath>
#include <cstddef>
#include <vector>

#include "motion/color.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/sig/designs.h"

namespace sig {

using namespace terms;

namespace {

// The wave pattern's cell: one column step, one row step and the cell radius.
constexpr float wave_spacing = 0.11f;
constexpr float wave_radius = 0.055f;

// arc_path24 from π to 2π about (0, 0) with radius 1: its points are the
// cosines and sines of the 25 angles, as arc_path24 works them out. Every
// wave arc of every frame is this arc scaled and moved, so they share them.
const std::vector<raster::Point>& unit_wave_arc() {
    static const raster::Path arc = arc_path24(0.0f, 0.0f, 1.0f, morlo::pi, 2.0f * morlo::pi);
    return arc.points();
}

// arc_path24(h, d, r, π, 2π), the same points.
raster::Path wave_arc(float h, float d, float r) {
    const std::vector<raster::Point>& unit = unit_wave_arc();
    raster::Path path;
    path.reserve(unit.size(), unit.size());
    path.move_to(h + r * unit[0].x, d + r * unit[0].y);
    for (std::size_t i = 1; i < unit.size(); ++i) path.line_to(h + r * unit[i].x, d + r * unit[i].y);
    return path;
}

// The upper half of the circle about (h, d), closed along its diameter.
raster::Path half_disc(float h, float d) {
    raster::Path path;
    path.reserve(15, 14);
    path.move_to(h - wave_radius, d);
    for (int j = 0; j <= 12; ++j) {
        const float a = float(180 + 15 * j) * degree;
        path.line_to(h + wave_radius * std::cos(a), d + wave_radius * std::sin(a));
    }
    path.close();
    return path;
}

}  // namespace

void draw_tsuba(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, object_lean);

    const raster::Path guard = circle(0.0f, 0.72f, 0.25f);
    standard_shadow(pen, guard);
    pen.fill_shader(guard, radial({-0.08f, 0.62f}, 0.36f, {{0.0f, hex(0x5C5A60)}, {1.0f, hex(0x1A191E)}}));

    // 52 cells of the wave, all clipped to the guard: one mask serves them all.
    if (const auto inside = pen.mask(guard)) {
        const raster::Shader cell_fill = raster::Shader::solid(motion::raster_color(hex(0x1E1C20)));
        for (int i = 0; i < 4; ++i) {
            const float d = (wave_spacing * float(i)) * 0.45f + 0.78000003f;
            const float f = wave_spacing * t + (i % 2 == 1 ? wave_radius : 0.0f);
            for (int g = -6; g <= 6; ++g) {
                const float h = wave_spacing * float(g) + f;
                pen.fill_shader_masked(*inside, half_disc(h, d), cell_fill);
                for (const float m : {0.48f, 0.32f, 0.16f}) {
                    pen.stroke_masked(*inside, wave_arc(h, d, wave_spacing * m), hex(0xE2AE3E), 0.011f);
                }
            }
        }
    }

    for (const float u : {-0.15f, 0.15f}) {
        const float v = 0.67f;
        const raster::Path opening = oval(u - 0.04f, v - 0.07f, 0.08f, 0.14f);
        pen.fill(opening, hex(0x060608));
        pen.stroke(opening, hex(0xC8963C, 180), 0.008f);
    }

    pen.stroke(guard, hex(0x0A080A, 240), 0.04f);
    pen.stroke(guard, hex(0xCC9C3A), 0.022f);

    // One turn of the rim per loop.
    const float a0 = two_pi * t - 2.5132742f;
    pen.stroke(arc_path24(0.0f, 0.72f, 0.25f, a0, a0 + 0.6f), hex(0xFFF0BE, 200), 0.012f);

    const raster::Path blade = polygon({{0.0f, 0.0f}, {0.11f, 0.5f}, {0.05f, 0.64f}, {-0.05f, 0.64f}, {-0.11f, 0.5f}});
    standard_shadow(pen, blade);
    pen.fill_shader(polygon({{0.0f, 0.0f}, {-0.11f, 0.5f}, {-0.05f, 0.64f}, {0.0f, 0.64f}}),
                    linear({0.0f, 0.0f}, {0.0f, 0.64f}, {{0.0f, hex(0x9698A2)}, {1.0f, hex(0x464850)}}));
    pen.fill_shader(polygon({{0.0f, 0.0f}, {0.0f, 0.64f}, {0.05f, 0.64f}, {0.11f, 0.5f}}),
                    linear({0.0f, 0.0f}, {0.0f, 0.64f}, {{0.0f, hex(0x42444C)}, {1.0f, hex(0x1A1A1E)}}));
    pen.stroke(line({0.0f, 0.02f}, {0.0f, 0.62f}), hex(0xBEC2CC, 120), 0.008f);

    // Drawn at every phase: off the blade (above the point, then below the
    // base) outside 0.1 … 0.6.
    const float c = smooth_step((t - 0.1f) * 2.0f) - 0.2f;
    pen.fill_shader_clipped(blade, rect(-0.2f, c - 0.07f, 0.2f, c + 0.07f),
                            highlight_band(c - 0.07f, c + 0.07f, 0xFFFFFF, 130));

    pen.stroke(blade, hex(0x08080A, 235), 0.018f);
    pen.stroke(line({0.0f, 0.0f}, {-0.11f, 0.5f}), hex(0xDCE0E8, 200), 0.008f);
}

}  // namespace sig

// Two objects of the Samurai collection, drawn leaning like a cursor: Tsuba,
// a short blade through a gold-waved iron guard, and Bamboo, a slant-cut
// stalk with a swaying twig. Both are modelled pointing down +y with their
// point at the hotspot and drawn through the object lean.

#include "motion/sig/tsuba_bamboo.h"

#include <array>
#include <cmath>
#include <vector>

#include "motion/color.h"
#include "motion/sig/design_helpers.h"
#include "motion/sig/designs.h"
#include "motion/sig/drawing_terms.h"

namespace sig {

using namespace terms;

namespace {

constexpr std::array<Leaf, 3> bamboo_twig{{
    {-30.0f, 0.46f, 0.075f},
    {-66.0f, 0.4f, 0.068f},
    {-4.0f, 0.3f, 0.055f},
}};

constexpr raster::Point twig_stem{0.16f, 0.52f};

// The wave pattern's cell: one column step, one row step and the cell radius.
constexpr float wave_spacing = 0.11f;
constexpr float wave_radius = 0.055f;

// arc_path24 from π to 2π about (0, 0) with radius 1: its points are the
// cosines and sines of the 25 angles, as arc_path24 works them out. Every
// wave arc of every frame is this arc scaled and moved, so they share them.
const std::vector<raster::Point>& unit_wave_arc() {
    static const raster::Path arc = arc_path24(0.0f, 0.0f, 1.0f, motion::kPi, 2.0f * motion::kPi);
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

// A bamboo node: a shallow curve across the stalk, meant to be stroked.
raster::Path node_ring(float y) {
    raster::Path path;
    path.move_to(-0.01f, y);
    path.quad_to(0.085f, y + 0.03f, 0.18f, y);
    return path;
}

// A highlight band across a clip: transparent, `peak` alpha in the middle,
// transparent again, running down from y0 to y1.
raster::Shader band(float y0, float y1, std::uint32_t rrggbb, std::uint8_t peak) {
    return linear({0.0f, y0}, {0.0f, y1},
                  {{0.0f, hex(rrggbb, 0)}, {0.5f, hex(rrggbb, peak)}, {1.0f, hex(rrggbb, 0)}});
}

}  // namespace

raster::Path leaf_path(float length, float half_width) {
    raster::Path path;
    path.move_to(0.0f, 0.0f);
    path.quad_to(0.45f * length, -half_width, length, 0.0f);
    path.quad_to(0.45f * length, half_width, 0.0f, 0.0f);
    path.close();
    return path;
}

std::vector<raster::Path> bamboo_leaves(std::span<const Leaf> leaves, int first_index, float t, raster::Point stem) {
    std::vector<raster::Path> paths;
    paths.reserve(leaves.size());
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        const float k = float(first_index + int(i));
        const Leaf& leaf = leaves[i];
        const float sway = 9.0f * std::sin(1.1f * k + two_pi * t) + 4.0f * std::sin(four_pi * t + k);
        const raster::Path turned = motion::rotate_path(leaf_path(leaf.length, leaf.half_width), leaf.angle + sway,
                                                        0.0f, 0.0f);
        paths.push_back(motion::translate_path(turned, stem.x, stem.y));
    }
    return paths;
}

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
    const float c = smooth(clamp01((t - 0.1f) * 2.0f)) - 0.2f;
    pen.fill_shader_clipped(blade, rect(-0.2f, c - 0.07f, 0.2f, c + 0.07f),
                            band(c - 0.07f, c + 0.07f, 0xFFFFFF, 130));

    pen.stroke(blade, hex(0x08080A, 235), 0.018f);
    pen.stroke(line({0.0f, 0.0f}, {-0.11f, 0.5f}), hex(0xDCE0E8, 200), 0.008f);
}

void draw_bamboo(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, object_lean);

    const raster::Path stalk = rounded({{0.0f, 0.0f}, {0.17f, 0.21f}, {0.17f, 1.12f}, {0.0f, 1.12f}}, 0.01f);

    // The leaves' gradient stays put while they sway.
    for (const raster::Path& leaf : bamboo_leaves(bamboo_twig, 0, t, twig_stem)) {
        standard_shadow(pen, leaf);
        pen.fill_shader(leaf, linear({0.16f, 0.32f}, {0.46f, 0.52f}, {{0.0f, hex(0xAADC64)}, {1.0f, hex(0x3C8228)}}));
        pen.stroke(leaf, hex(0x1E4614, 200), 0.01f);
    }
    for (int k = 0; k < 3; ++k) {
        const float kf = float(k);
        const Leaf& leaf = bamboo_twig[std::size_t(k)];
        const float a = (4.0f * std::sin(four_pi * t + kf) + 9.0f * std::sin(1.1f * kf + two_pi * t) + leaf.angle) *
                        degree;
        const float reach = 0.9f * leaf.length;
        pen.stroke(line(twig_stem, {twig_stem.x + reach * std::cos(a), twig_stem.y + reach * std::sin(a)}),
                   hex(0x32641E, 160), 0.006f);
    }

    standard_shadow(pen, stalk);
    pen.fill_shader(stalk, linear({0.0f, 0.0f}, {0.17f, 0.0f},
                                  {{0.0f, hex(0xBEDE78)}, {0.35f, hex(0x78B03C)}, {1.0f, hex(0x2E601E)}}));

    const auto inside = pen.mask(stalk);
    if (inside) {
        for (const float y : {0.5f, 0.92f}) {
            const raster::Path ring = node_ring(y);
            pen.stroke_masked(*inside, ring, hex(0x285014, 220), 0.03f);
            pen.stroke_masked(*inside, motion::translate_path(ring, 0.0f, 0.022f), hex(0xDCF0AA, 200), 0.01f);
        }
        for (int j = 0; j < 3; ++j) {
            const raster::Path turn = node_ring(0.43f + 0.022f * float(j));
            pen.stroke_masked(*inside, turn, hex(0x78541E), 0.022f);
            pen.stroke_masked(*inside, turn, hex(0xE2BA64), 0.012f);
        }
        // Rests above the stalk until t = 0.2 and at its foot from t = 0.8.
        const float c = 1.3f * smooth(clamp01((t - 0.2f) / 0.6f)) - 0.1f;
        pen.fill_shader_masked(*inside, rect(0.0f, c - 0.1f, 0.085f, c + 0.1f), band(c - 0.1f, c + 0.1f, 0xFFFFE6, 110));
    }

    pen.stroke(stalk, hex(0x1A3810, 230), 0.016f);

    // The slant cut seen end-on: an oval of the cut's length turned to its
    // angle, atan2(0.21, 0.17), with the hollow inside it.
    constexpr float cut_degrees = 51.009003f;
    const raster::Path outer =
        motion::rotate_path(oval(-0.050092556f, 0.059999995f, 0.2701851f, 0.09f), cut_degrees, 0.085f, 0.105f);
    const raster::Path hollow =
        motion::rotate_path(oval(0.0031370595f, 0.084f, 0.18372588f, 0.052f), cut_degrees, 0.085f, 0.105f);
    pen.fill_shader(outer, linear({0.0f, 0.0f}, {0.17f, 0.21f}, {{0.0f, hex(0xFAEEB4)}, {1.0f, hex(0xD6C478)}}));
    pen.fill_shader(hollow, linear({0.0f, 0.0f}, {0.17f, 0.21f}, {{0.0f, hex(0x788232)}, {1.0f, hex(0x46561E)}}));
    pen.stroke(outer, hex(0x3C5A14, 220), 0.012f);

    pen.fill(oval(0.0f, 1.09f, 0.17f, 0.06f), hex(0x243C12));
}

}  // namespace sig

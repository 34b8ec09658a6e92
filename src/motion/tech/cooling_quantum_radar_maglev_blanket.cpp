// Tech Lab designs, third group: a glass arrow with a coolant loop, a gold
// chip with a breathing qubit core, a radar screen with a sweeping beam, a
// chrome maglev arrow with racing light pulses, and a crinkled gold space
// blanket. All draw on the arrow with the identity pen, in design units.
//
// Sections: Liquid Cooling · Quantum Chip · Radar Scope · Maglev ·
// Space Blanket.

#include "motion/tech/cooling_quantum_radar_maglev_blanket.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "motion/color.h"
#include "motion/packs/pack_helpers.h"
#include "motion/tech/tech_lab_helpers.h"
#include "motion/sig/arrow.h"
#include "motion/sig/design_helpers.h"
#include "motion/sig/drawing_terms.h"
#include "motion/tech/designs.h"
#include "motion/paths.h"

namespace tech {

using namespace sig::terms;

namespace {

constexpr std::uint32_t golden = 0x9E3779B9u;

// The last layer of every Tech Lab design: a wide dark line under a thin
// light one.
void outline(const motion::Pen& pen, const raster::Path& arrow, std::uint32_t dark, std::uint32_t light) {
    pen.stroke(arrow, dark, 0.035f);
    pen.stroke(arrow, light, 0.014f);
}

// --- Radar Scope ------------------------------------------------------------

constexpr raster::Point scope_centre{0.2f, 0.55f};

// The point at angle a (radians, clockwise on screen) and distance d from the
// scope's centre.
raster::Point from_centre(float a, float d) {
    return {scope_centre.x + d * std::cos(a), scope_centre.y + d * std::sin(a)};
}

constexpr std::array<raster::Point, 4> blips{{{0.1f, 0.3f}, {0.32f, 0.62f}, {0.08f, 0.72f}, {0.38f, 0.85f}}};

// --- Space Blanket ----------------------------------------------------------

constexpr int blanket_columns = 8;
constexpr int blanket_rows = 12;

// The crinkle lattice: every vertex nudged by up to 0.025 each way, fixed
// by its cell so neighbouring facets share their corners.
std::array<raster::Point, blanket_columns * blanket_rows> blanket_lattice() {
    std::array<raster::Point, blanket_columns * blanket_rows> v{};
    for (int c = 0; c < blanket_columns; ++c)
        for (int r = 0; r < blanket_rows; ++r) {
            const std::uint32_t n = std::uint32_t(31 * c + 7 * r) * golden;
            v[std::size_t(c * blanket_rows + r)] = {
                0.1f * float(c) - 0.02f + 0.05f * (packs::hash_unit(n + 0x9E3779B9u) - 0.5f),
                0.1f * float(r) - 0.02f + 0.05f * (packs::hash_unit(n + 0x3C6EF372u) - 0.5f)};
        }
    return v;
}

}  // namespace

// --- Liquid Cooling ---------------------------------------------------------

raster::Path coolant_loop_path() {
    raster::Path p;
    p.move_to(0.05f, 0.16f);
    p.line_to(0.05f, 0.62f);
    p.quad_to(0.05f, 0.7f, 0.13f, 0.66f);
    p.line_to(0.4f, 0.5f);
    p.quad_to(0.45f, 0.45f, 0.38f, 0.42f);
    p.line_to(0.08f, 0.14f);
    return p;
}

void draw_liquid_cooling(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();
    const raster::Path tube = coolant_loop_path();

    glass_body(pen, arrow, hex(0x96DCF0));
    pen.shadow(stroke_to_path(tube, 0.06f), 0.0f, 0.0f, 0.04f, hex(0x00C8FF, 0x8C));
    pen.stroke_clipped(arrow, tube, hex(0x0096C8), 0.05f);
    pen.stroke_clipped(arrow, tube, hex(0x3CE6FF), 0.03f);
    // 1.4 units a loop is not a whole number of 0.12-unit periods: the
    // dashes step back 0.08 at the seam, which reads as flow, not a jump.
    pen.stroke_dashed(tube, hex(0xE6FFFF, 0xE6), 0.012f, 0.04f, 0.08f, -1.4f * t);

    for (std::uint32_t i = 0; i < 5; ++i) {
        const std::uint32_t s = i * golden;
        const float r = frac(packs::hash_unit(s + 0x432B4896u) + t);
        const float x = 0.36f + 0.06f * packs::hash_unit(s + 0x715609D0u);
        const float radius = std::max(0.01f + 0.006f * packs::hash_unit(s + 0x9F80CB0Au), 0.0005f);
        pen.stroke_clipped(arrow, circle(x, 0.98f - 0.3f * r, radius), hex(0xFFFFFF, alpha_of(0.8f * (1.0f - r))),
                           0.006f);
    }

    outline(pen, arrow, hex(0x004664, 0xE6), hex(0xE6FFFF, 0xEB));
}

// --- Quantum Chip -----------------------------------------------------------

void draw_quantum_chip(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();
    const float breath = 0.5f - 0.5f * std::cos(two_pi * t);
    auto shrunk = arrow.transform(raster::Transform{0.66f, 0.0f, 0.0f, 0.66f, 0.06f, 0.17f});
    const raster::Path die = shrunk.ok() ? std::move(shrunk).value() : raster::Path{};
    const raster::Point core{0.17f, 0.5f};

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f},
                                  {{0.0f, hex(0xFFE696)}, {0.5f, hex(0xD69E2A)}, {1.0f, hex(0x784E0C)}}));
    pen.fill_shader(die, linear({0.06f, 0.17f}, {0.4f, 0.8f}, {{0.0f, hex(0x282238)}, {1.0f, hex(0x0C0A14)}}));

    raster::Path lattice;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 11; ++j)
            (void)lattice.push_circle(0.07f + 0.05f * float(i), 0.2f + 0.05f * float(j), 0.009f);
    pen.fill_shader_clipped(die, lattice, solid(hex(0xD6AA46)));

    const std::uint32_t ring = hex(0xC878FF, alpha_of(0.8f - 0.4f * breath));
    for (const float base : {0.05f, 0.08f})
        pen.stroke_clipped(die, circle(core.x, core.y, std::max(base + 0.02f * breath, 0.0005f)), ring, 0.01f);

    pen.shadow(circle(core.x, core.y, 0.03f), 0.0f, 0.0f, 0.04f, hex(0xBE64FF, alpha_of(0.5f + 0.5f * breath)));
    pen.fill(circle(core.x, core.y, 0.025f), motion::rgba(channel(150.0f + 90.0f * breath),
                                                          channel(70.0f + 150.0f * breath),
                                                          channel(230.0f + 25.0f * breath)));
    pen.stroke(die, hex(0x50380A, 0xDC), 0.012f);

    outline(pen, arrow, hex(0x5A3C06, 0xF0), hex(0xFFF4C8, 0xDC));
}

// --- Radar Scope ------------------------------------------------------------

void draw_radar_scope(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();
    // Straight up at t = 0, clockwise on screen.
    const float theta = two_pi * t - motion::kPi / 2.0f;
    const raster::Point c = scope_centre;

    pen.shadow(arrow, 0.0f, 0.0f, 0.05f, hex(0x28FF78, 0x5A));
    pen.fill_shader(arrow, radial(c, 0.6f, {{0.0f, hex(0x104622)}, {1.0f, hex(0x04180A)}}));

    for (const float r : {0.13f, 0.26f, 0.39f, 0.52f})
        pen.stroke_clipped(arrow, circle(c.x, c.y, r), hex(0x50FF8C, 0x46), 0.008f);
    raster::Path cross;
    cross.move_to(0.2f, -1.0f);
    cross.line_to(0.2f, 2.0f);
    cross.move_to(-1.0f, 0.55f);
    cross.line_to(2.0f, 0.55f);
    pen.stroke_clipped(arrow, cross, hex(0x50FF8C, 0x3C), 0.008f);

    // Ten 0.09-radian slices behind the beam, each fainter than the last.
    for (int i = 0; i < 10; ++i) {
        const float lead = theta - 0.09f * float(i);
        const auto alpha = std::uint8_t(std::trunc(90.0f * (1.0f - float(i) / 10.0f)));
        pen.fill_shader_clipped(arrow, polygon({c, from_centre(lead - 0.09f, 1.2f), from_centre(lead, 1.2f)}),
                                solid(hex(0x50FF8C, alpha)));
    }
    pen.stroke_clipped(arrow, packs::polyline_path(std::array{c, from_centre(theta, 1.2f)}), hex(0xC8FFD2, 0xF0),
                       0.012f);

    for (const raster::Point b : blips) {
        // How far the beam has turned past the blip, in [0, 2π).
        float o = std::fmod(theta - std::atan2(b.y - 0.55f, b.x - 0.2f), two_pi);
        if (o < 0.0f) o += two_pi;
        const float fade = 1.0f - o / two_pi;
        const float v = fade * fade * fade;
        pen.shadow(circle(b.x, b.y, 0.02f), 0.0f, 0.0f, 0.02f, hex(0x78FFA0, alpha_of(v)));
        pen.fill_shader_clipped(arrow, circle(b.x, b.y, 0.016f), solid(hex(0xD2FFDC, alpha_of(0.15f + 0.85f * v))));
    }

    outline(pen, arrow, hex(0x041E0C, 0xF0), hex(0x8CFFB4, 0xE6));
}

// --- Maglev -----------------------------------------------------------------

void draw_maglev(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    pen.shadow(arrow, 0.0f, 0.08f, 0.06f, hex(0x288CFF, 0x8C));
    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 0.9f},
                                  {{0.0f, hex(0xFAFCFF)},
                                   {0.35f, hex(0x969CAA)},
                                   {0.55f, hex(0xF0F4FA)},
                                   {0.8f, hex(0x5A606E)},
                                   {1.0f, hex(0xC8CEDC)}}));

    const raster::Path stripe = polygon({{0.0f, -0.04f}, {0.08f, -0.04f}, {0.42f, 1.06f}, {0.34f, 1.06f}});
    pen.shadow(stripe, 0.0f, 0.0f, 0.03f, hex(0x28A0FF, 0xA0));
    pen.fill_shader_clipped(arrow, stripe,
                            linear({0.0f, 0.0f}, {0.08f, -0.02f},
                                   {{0.0f, hex(0x1E78FF)}, {0.5f, hex(0xA0E6FF)}, {1.0f, hex(0x1E78FF)}}));

    // Three pulses a third of a pass apart, two passes a loop.
    for (int i = 0; i < 3; ++i) {
        const float u = frac(float(i) / 3.0f + 2.0f * t);
        const float x = 0.04f + 0.34f * u;
        const float y = -0.02f + 1.06f * u;
        pen.fill_shader_clipped(
            arrow, polygon({{x - 0.04f, y - 0.05f}, {x + 0.04f, y - 0.05f}, {x + 0.03f, y}, {x - 0.05f, y}}),
            solid(hex(0xF0FAFF, alpha_of(0.8f * (1.0f - u)))));
    }

    outline(pen, arrow, hex(0x282C38, 0xF0), hex(0xFFFFFF, 0xE6));
}

// --- Space Blanket ----------------------------------------------------------

void draw_space_blanket(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, {{0.0f, hex(0xFADC78)}, {1.0f, hex(0xAA6E14)}}));

    if (const auto inside = pen.mask(arrow)) {
        const auto v = blanket_lattice();
        const auto at = [&v](int c, int r) { return v[std::size_t(c * blanket_rows + r)]; };
        for (int c = 0; c + 1 < blanket_columns; ++c)
            for (int r = 0; r + 1 < blanket_rows; ++r)
                for (int k = 0; k < 2; ++k) {
                    const std::uint32_t s = std::uint32_t(k + 13 * r + 97 * c) * golden;
                    const float tone = 0.25f + 0.6f * packs::hash_unit(s + 0x1715609Du);
                    const float phase = packs::hash_unit(s);
                    const float r0 = std::round(std::min(std::max(150.0f + 105.0f * tone, 0.0f), 255.0f));
                    const float g0 = std::round(std::min(std::max(96.0f + 144.0f * tone, 0.0f), 255.0f));
                    const float b0 = std::round(std::min(std::max(14.0f + 156.0f * tone, 0.0f), 255.0f));
                    // Each facet flashes toward pale gold once a loop, at its
                    // own phase; the fourth power keeps the flash brief.
                    const float lift = 0.5f + 0.5f * std::sin(two_pi * (phase + t));
                    const float w = 0.45f * (lift * lift * lift * lift);
                    const std::uint32_t colour = motion::rgba(channel(r0 + (255.0f - r0) * w),
                                                              channel(g0 + (255.0f - g0) * w),
                                                              channel(b0 + (230.0f - b0) * w));
                    const raster::Path facet = k == 0 ? polygon({at(c, r), at(c + 1, r), at(c + 1, r + 1)})
                                                      : polygon({at(c, r), at(c + 1, r + 1), at(c, r + 1)});
                    pen.fill_shader_masked(*inside, facet, solid(colour));
                    pen.stroke_masked(*inside, facet, hex(0x784604, 0x46), 0.004f);
                }
    }

    outline(pen, arrow, hex(0x643C04, 0xF0), hex(0xFFF6C8, 0xDC));
}

}  // namespace tech

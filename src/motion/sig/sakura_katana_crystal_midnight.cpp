// Three designs of the Signature collection: Sakura Katana, a leaning sword
// under falling cherry petals; Crystal, a leaning faceted crystal with a
// breathing glow; and Midnight Run, the dark arrow with a neon streak
// running round its edge.

#include <array>
#include <cmath>

#include "motion/color.h"
#include "motion/paths.h"
#include "motion/sig/arrow.h"
#include "motion/sig/design_helpers.h"
#include "motion/sig/designs.h"
#include "motion/sig/drawing_terms.h"

namespace sig {

using namespace terms;

namespace {

constexpr float three_pi = 3.0f * motion::kPi;

// The temper line: control and end of each of its ten quadratic curves after
// M(0, 0.03). The ends swing ±0.012 about a line drifting slowly right.
constexpr std::array<std::array<raster::Point, 2>, 10> hamon{{
    {{{0.001f, 0.065f}, {-0.009f, 0.1f}}},
    {{{0.0271f, 0.135f}, {0.0171f, 0.17f}}},
    {{{0.0052f, 0.205f}, {-0.0048f, 0.24f}}},
    {{{0.0313f, 0.275f}, {0.0213f, 0.31f}}},
    {{{0.0094f, 0.345f}, {-0.0006f, 0.38f}}},
    {{{0.0355f, 0.415f}, {0.0255f, 0.45f}}},
    {{{0.0136f, 0.485f}, {0.0036f, 0.52f}}},
    {{{0.0397f, 0.555f}, {0.0297f, 0.59f}}},
    {{{0.0178f, 0.625f}, {0.0078f, 0.66f}}},
    {{{0.0439f, 0.695f}, {0.0339f, 0.73f}}},
}};

struct Facet {
    std::array<raster::Point, 6> points;
    std::uint32_t top;
    std::uint32_t bottom;
};

constexpr std::array<Facet, 3> crystal_facets{{
    {{{{0.0f, 0.0f}, {-0.14f, 0.26f}, {-0.112f, 0.78f}, {0.0f, 0.98f}, {-0.03f, 0.68f}, {-0.035f, 0.26f}}},
     hex(0xDCF0FF), hex(0x96BEFF)},
    {{{{0.0f, 0.0f}, {-0.035f, 0.26f}, {-0.03f, 0.68f}, {0.0f, 0.98f}, {0.05f, 0.73f}, {0.05f, 0.28f}}},
     hex(0xAAA0FF), hex(0x6E5AE6)},
    {{{{0.0f, 0.0f}, {0.05f, 0.28f}, {0.05f, 0.73f}, {0.0f, 0.98f}, {0.112f, 0.78f}, {0.14f, 0.26f}}},
     hex(0x6E5ADC), hex(0x3C2896)},
}};

// One layer of the neon streak; all three share the dash period 3.07, about
// the length of the arrow's outline.
struct NeonLayer {
    std::uint32_t colour;
    float width;
    float dash;
    float gap;
};

constexpr std::array<NeonLayer, 3> neon_layers{{
    {hex(0x78C8FF, 70), 0.09f, 0.34f, 2.73f},
    {hex(0x968CFF, 140), 0.05f, 0.28f, 2.79f},
    {hex(0xEBF5FF), 0.03f, 0.2f, 2.87f},
}};

// A white highlight band running down from y0 to y1, `peak` alpha in its middle.
raster::Shader white_band(float y0, float y1, std::uint8_t peak) {
    return linear({0.0f, y0}, {0.0f, y1},
                  {{0.0f, hex(0xFFFFFF, 0)}, {0.5f, hex(0xFFFFFF, peak)}, {1.0f, hex(0xFFFFFF, 0)}});
}

void draw_petals(motion::Canvas& canvas, float t) {
    // Petals fall straight down the screen whatever the sword's lean.
    const motion::Pen pen(canvas);
    for (int k = 0; k < 4; ++k) {
        const float kf = float(k);
        const float u = frac(t + kf / 4.0f);
        const float x = 0.15f + 0.16f * kf + 0.08f * std::sin(three_pi * u + kf);
        const float y = -0.05f + 0.95f * u;
        // Transparent at both ends of the fall, so a petal wraps unseen.
        const float a = smooth(clamp01(u / 0.12f)) * (1.0f - smooth(clamp01((u - 0.8f) / 0.2f)));
        const std::uint8_t a8 = alpha_of(a);

        raster::Path petal;
        petal.move_to(x, y - 0.045f);
        petal.quad_to(x + 0.04f, y, x, y + 0.045f);
        petal.quad_to(x - 0.04f, y, x, y - 0.045f);
        petal.close();
        // Two turns over the fall.
        const raster::Path turned = motion::rotate_path(petal, std::fmod(90.0f * kf + 720.0f * u, 360.0f), x, y);
        pen.fill_shader(turned, linear({x - 0.04f, y}, {x + 0.04f, y}, {{0.0f, hex(0xFFD6E4, a8)}, {1.0f, hex(0xF696BA, a8)}}));
        pen.stroke(turned, hex(0xBE5078, alpha_of(0.6f * a)), 0.008f);
    }
}

}  // namespace

void draw_katana(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, object_lean);

    raster::Path blade;
    blade.move_to(0.0f, 0.0f);
    blade.cubic_to(0.04f, 0.05f, 0.06f, 0.12f, 0.055f, 0.2f);
    blade.quad_to(0.05f, 0.5f, 0.035f, 0.74f);
    blade.line_to(-0.03f, 0.74f);
    blade.quad_to(-0.01f, 0.45f, -0.01f, 0.12f);
    blade.quad_to(-0.01f, 0.05f, 0.0f, 0.0f);
    blade.close();
    const raster::Path guard = oval(-0.1f, 0.73f, 0.2f, 0.06f);
    const raster::Path handle =
        rounded({{-0.036f, 0.77f}, {0.036f, 0.77f}, {0.036f, 1.1f}, {-0.036f, 1.1f}}, 0.02f);

    standard_shadow(pen, blade);
    standard_shadow(pen, guard);
    standard_shadow(pen, handle);

    pen.fill_shader(blade, linear({-0.03f, 0.0f}, {0.06f, 0.0f},
                                  {{0.0f, hex(0xFFFFFF)}, {0.45f, hex(0xDEE4EE)}, {1.0f, hex(0x96A0B2)}}));

    if (const auto steel = pen.mask(blade)) {
        raster::Path temper;
        temper.move_to(0.0f, 0.03f);
        for (const auto& [control, end] : hamon) temper.quad_to(control.x, control.y, end.x, end.y);
        pen.stroke_masked(*steel, temper, hex(0xFFFFFF, 220), 0.012f);

        // Twice per loop: sweeps from the guard to past the point in the
        // first 0.6 of each half loop, then waits off the blade.
        const float v = clamp01(frac(2.0f * t) / 0.6f);
        const float y = 0.8f - 0.9f * smooth(v);
        pen.fill_shader_masked(*steel, rect(-0.1f, y - 0.07f, 0.1f, y + 0.07f), white_band(y - 0.07f, y + 0.07f, 180));
    }
    pen.stroke(blade, hex(0x282E3C, 200), 0.016f);

    pen.fill_shader(guard, linear({-0.1f, 0.0f}, {0.1f, 0.0f}, {{0.0f, hex(0x5A503C)}, {1.0f, hex(0x1E1A14)}}));
    pen.stroke(guard, hex(0xC8A046, 230), 0.012f);

    pen.fill_shader(handle, linear({-0.036f, 0.0f}, {0.036f, 0.0f}, {{0.0f, hex(0x322C3A)}, {1.0f, hex(0x100E14)}}));
    if (const auto grip = pen.mask(handle)) {
        const raster::Shader wrap = raster::Shader::solid(motion::raster_color(hex(0xE24660)));
        for (int i = 0; i < 6; ++i) {
            const float y0 = 0.8f + 0.05f * float(i);
            pen.fill_shader_masked(*grip, polygon({{0.0f, y0}, {0.026f, y0 + 0.025f}, {0.0f, y0 + 0.05f}, {-0.026f, y0 + 0.025f}}),
                                   wrap);
        }
    }
    pen.stroke(handle, hex(0x0C0A10, 220), 0.012f);

    draw_petals(canvas, t);
}

void draw_crystal(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, object_lean);

    const raster::Path outline =
        polygon({{0.0f, 0.0f}, {0.14f, 0.26f}, {0.112f, 0.78f}, {0.0f, 0.98f}, {-0.112f, 0.78f}, {-0.14f, 0.26f}});

    // Breathes from alpha 110 at t = 0 to 170 at t = 0.5 and back.
    const float glow = std::min(std::max(110.0f + 60.0f * (0.5f - 0.5f * std::cos(two_pi * t)), 0.0f), 255.0f);
    soft_fill(pen, outline, 0.08f, hex(0x8C78FF, std::uint8_t(glow)));
    standard_shadow(pen, outline);

    for (const Facet& facet : crystal_facets) {
        const raster::Path face = motion::polygon_path(facet.points);
        pen.fill_shader(face, linear({0.0f, 0.0f}, {0.0f, 0.98f}, {{0.0f, facet.top}, {1.0f, facet.bottom}}));
        pen.stroke(face, hex(0xFFFFFF, 90), 0.008f);
    }

    // Enters above the point at t = 0 and leaves below the base at t = 1.
    const float y = 1.4f * t - 0.2f;
    pen.fill_shader_clipped(outline, rect(-0.3f, y - 0.12f, 0.3f, y + 0.12f), white_band(y - 0.12f, y + 0.12f, 120));

    pen.stroke(outline, hex(0x281A6E, 220), 0.018f);

    // Flashes up over t 0.6 … 0.68 and fades over 0.7 … 0.85.
    const float a = clamp01((t - 0.6f) / (0.68f - 0.6f));
    const float b = clamp01((t - 0.7f) / (0.85f - 0.7f));
    const float k = smooth(a) * (1.0f - smooth(b));
    if (k > 0.0f) {
        const float alpha = std::min(std::max(255.0f * k, 0.0f), 255.0f);
        pen.fill(sparkle_path(-0.05f, 0.22f, 0.08f * k), hex(0xFFFFFF, std::uint8_t(alpha)));
    }
}

void draw_midnight(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = arrow_path();

    standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, {{0.0f, hex(0x2C2C34)}, {1.0f, hex(0x0E0E12)}}));
    pen.fill_shader_clipped(arrow, arrow,
                            radial({0.05f, 0.12f}, 0.4f, {{0.0f, hex(0xFFFFFF, 34)}, {1.0f, hex(0xFFFFFF, 0)}}));
    pen.stroke(arrow, hex(0xFFFFFF, 235), 0.03f);

    // The offset moves one whole dash period per loop: once round the edge.
    const float offset = -3.07f * t;
    for (const NeonLayer& layer : neon_layers)
        pen.stroke_dashed(arrow, layer.colour, layer.width, layer.dash, layer.gap, offset);
}

}  // namespace sig

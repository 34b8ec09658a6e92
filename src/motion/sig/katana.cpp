// "Sakura Katana": a leaning sword under falling cherry petals, its temper
// line drawn on the steel and a shine sweeping the blade twice a loop.

#include <array>
#include <cmath>
#include <cstdint>

#include "motion/color.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/paths.h"
#include "motion/sig/designs.h"

namespace sig {

using namespace terms;

namespace {

constexpr float three_pi = 3.0f * morlo::pi;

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

void draw_petals(motion::Canvas& canvas, float t) {
    // Petals fall straight down the screen whatever the sword's lean.
    const motion::Pen pen(canvas);
    for (int k = 0; k < 4; ++k) {
        const float kf = float(k);
        const float u = fract_trunc(t + kf / 4.0f);
        const float x = 0.15f + 0.16f * kf + 0.08f * std::sin(three_pi * u + kf);
        const float y = -0.05f + 0.95f * u;
        // Transparent at both ends of the fall, so a petal wraps unseen.
        const float a = smooth_step(u / 0.12f) * (1.0f - smooth_step((u - 0.8f) / 0.2f));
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
        const float v = clamp01(fract_trunc(2.0f * t) / 0.6f);
        const float y = 0.8f - 0.9f * smooth_step_unclamped(v);
        pen.fill_shader_masked(*steel, rect(-0.1f, y - 0.07f, 0.1f, y + 0.07f),
                               highlight_band(y - 0.07f, y + 0.07f, 0xFFFFFF, 180));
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

}  // namespace sig

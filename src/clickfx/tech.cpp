// Tech: glitch bars, pixels, a radar sweep, lightning, a scanner frame and a
// target lock. Where a kind flickers or jumps, the chance comes from the item
// index and a step number taken from the progress.

#include <cmath>

#include "base/saturate.h"
#include "clickfx/hash.h"
#include "clickfx/primitives.h"
#include "clickfx/schemes.h"

namespace clickfx {
namespace {

using raster::Pixmap;

// Nine coloured bars jump sideways and blink.
void glitch(Pixmap& px, const FrameValues& v) {
    const auto step = std::uint32_t(std::floor(12.0f * v.p));
    const Rgb palette[3] = {v.base, hue_shift(v.base, 180.0f), white};
    const raster::Path square = unit_square();
    for (std::uint32_t i = 0; i < 9; ++i) {
        const float width = v.R * (0.3f + 0.7f * rand(i, stream2));
        const float height = v.s * (2.0f + 5.0f * rand(i, stream3));
        const float y = v.c + v.R * (rand(i, stream1) - 0.5f);
        const float x = v.c + 0.6f * v.R * (rand(i + 13 * step, stream4) - 0.5f);
        const float alpha = rand(i + 7 * step, stream5) > 0.25f ? 0.9f * v.f : 0.0f;
        fill_path(px, transform_path(square, x, y, width, height, 0.0f), palette[i % 3], alpha);
    }
}

// Twenty square pixels scatter outward on a coarse grid and shrink.
void pixels(Pixmap& px, const FrameValues& v) {
    const float cell = 7.0f * v.s;
    const float size = cell * (1.0f - 0.4f * v.p) - v.s;
    const raster::Path square = unit_square();
    // Cells are counted from the picture's top-left corner, not its centre.
    const auto snap = [&](float t) { return float(morlo::round_i32(t / cell)) * cell; };
    for (std::uint32_t i = 0; i < 20; ++i) {
        const float theta = 2.0f * pi * rand(i, stream1);
        const float rho = v.R * (0.1f + 0.75f * v.e * (0.4f + 0.6f * rand(i, stream2)));
        const Spot at = polar(v, rho, theta);
        const Rgb color = i % 3 == 0 ? white : i % 2 == 0 ? v.base : v.light;
        fill_path(px, transform_path(square, snap(at.x), snap(at.y), size, size, 0.0f), color, v.f);
    }
}

// A sweep line turns 1.2 times with a fading trail, over two range rings,
// and lights up a blip as it passes.
void radar(Pixmap& px, const FrameValues& v) {
    const float c = v.c, f = v.f;
    const float sweep = 2.0f * pi * 1.2f * v.p - pi / 2.0f;
    const float rho = 0.8f * v.R;
    for (int j = 0; j < 6; ++j) {
        const float a0 = sweep - 0.15f * float(j + 1);
        raster::Path wedge;
        wedge.move_to(c, c);
        for (int m = 0; m <= 8; ++m) {
            const Spot at = polar(v, rho, a0 + float(m) * 0.15f / 8.0f);
            wedge.line_to(at.x, at.y);
        }
        wedge.close();
        fill_path(px, wedge, v.base, 0.35f * (1.0f - float(j) / 6.0f) * f);
    }
    const Spot tip = polar(v, rho, sweep);
    stroke_line(px, c, c, tip.x, tip.y, 1.6f * v.s, v.light, f);
    stroke_ring(px, c, c, rho, 1.2f * v.s, v.base, 0.6f * f);
    stroke_ring(px, c, c, 0.5f * rho, v.s, v.base, 0.4f * f);
    float travelled = std::fmod(sweep - 0.6f, 2.0f * pi);
    if (travelled < 0.0f) travelled += 2.0f * pi;
    if (travelled < 2.0f) {
        const Spot blip = polar(v, 0.6f * rho, 0.6f);
        fill_disc(px, blip.x, blip.y, 3.0f * v.s, white, f * (1.0f - 0.5f * travelled));
    }
}

// Five jagged bolts shoot out from the click and flicker.
void lightning(Pixmap& px, const FrameValues& v) {
    const float c = v.c, f = v.f;
    glow_disc(px, c, c, 0.3f * v.R, v.light, 0.6f * f);
    const auto segments = std::uint32_t(std::ceil(5.0f * std::fmin(4.0f * v.p, 1.0f)));
    if (segments == 0) return;
    const auto step = std::uint32_t(std::floor(25.0f * v.p));
    for (std::uint32_t j = 0; j < 5; ++j) {
        float heading = 2.0f * pi * float(j) / 5.0f + 0.6f * rand(j, stream1);
        raster::Path bolt;
        float x = c, y = c;
        bolt.move_to(x, y);
        for (std::uint32_t m = 0; m < segments; ++m) {
            heading += 1.1f * (rand(10 * j + m, stream2) - 0.5f);
            x += 0.16f * v.R * std::cos(heading);
            y += 0.16f * v.R * std::sin(heading);
            bolt.line_to(x, y);
        }
        const float factor = (step + j) % 3 == 0 ? 0.4f : 1.0f;
        stroke_path(px, bolt, 6.0f * v.s, v.base, 0.35f * f * factor);
        stroke_path(px, bolt, 2.0f * v.s, j % 2 == 0 ? white : v.light, f * factor);
    }
}

// A square scanner frame with a line sweeping down and back up.
void scan(Pixmap& px, const FrameValues& v) {
    const float c = v.c, f = v.f, h = 0.55f * v.R, L = 0.4f * h;
    stroke_corner_brackets(px, c, h, L, 2.4f * v.s, v.base, f);
    const float t = v.p < 0.5f ? 2.0f * v.p : 2.0f - 2.0f * v.p;
    const float y = c - h + 2.0f * h * t;
    stroke_line(px, c - 0.9f * h, y, c + 0.9f * h, y, 6.0f * v.s, v.base, 0.3f * f);
    stroke_line(px, c - 0.9f * h, y, c + 0.9f * h, y, 1.6f * v.s, v.light, f);
}

// Two rings close in on the click and lock with a flash.
void lock_on(Pixmap& px, const FrameValues& v) {
    const float c = v.c, R = v.R;
    for (int j = 0; j < 2; ++j) {
        const float q = stagger(v.p, 0.15f * float(j), 0.6f);
        const float r = R * (0.9f - 0.65f * ease_out(q));
        stroke_ring(px, c, c, r, 2.0f * v.s, j == 0 ? v.base : v.light, std::fmin(4.0f * q, 1.0f) * v.f);
    }
    const float u = stagger(v.p, 0.55f, 0.45f);
    if (u > 0.0f) {
        fill_disc(px, c, c, 3.5f * v.s, white, 1.0f - u);
        stroke_ring(px, c, c, 0.25f * R * (1.0f + u), 1.4f * v.s, v.light, 1.0f - u);
    }
}

}  // namespace

void draw_tech(Pixmap& pixmap, ClickEffect kind, const FrameValues& v) {
    switch (kind) {
        case ClickEffect::Glitch: glitch(pixmap, v); break;
        case ClickEffect::Pixels: pixels(pixmap, v); break;
        case ClickEffect::Radar: radar(pixmap, v); break;
        case ClickEffect::Lightning: lightning(pixmap, v); break;
        case ClickEffect::Scan: scan(pixmap, v); break;
        case ClickEffect::LockOn: lock_on(pixmap, v); break;
        default: break;
    }
}

}  // namespace clickfx

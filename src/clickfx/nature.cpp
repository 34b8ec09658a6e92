// Nature: bubbles, snowflakes, embers, smoke, leaves, a splash and a flower
// around the click point.

#include <cmath>

#include "clickfx/hash.h"
#include "clickfx/primitives.h"
#include "clickfx/schemes.h"

namespace clickfx {
namespace {

using raster::Pixmap;

// The own progress of an item that starts at d and runs to the end.
float from_delay(float p, float d) { return stagger(p, d, 1.0f - d); }

// Seven bubbles rise and wobble, each fading out at the end of its path.
void bubbles(Pixmap& px, const FrameValues& v) {
    const float R = v.R;
    for (std::uint32_t i = 0; i < 7; ++i) {
        const float q = from_delay(v.p, 0.3f * float(i) / 7.0f);
        if (!running(q)) continue;
        const float x = v.c + 1.3f * R * (rand(i, stream1) - 0.5f) + 0.07f * R * std::sin(7.0f * q + float(i));
        const float y = v.c + 0.25f * R - 1.05f * R * q * (0.6f + 0.4f * rand(i, stream2));
        const float r = R * (0.09f + 0.1f * rand(i, stream3)) * ease_out(std::fmin(4.0f * q, 1.0f));
        const float a = q < 0.85f ? 1.0f : (1.0f - q) / 0.15f;
        fill_disc(px, x, y, r, v.base, 0.18f * a);
        stroke_ring(px, x, y, r, 1.4f * v.s, v.light, 0.9f * a);
        fill_disc(px, x - 0.35f * r, y - 0.35f * r, 0.22f * r, white, 0.8f * a);
    }
}

// Nine six-armed flakes grow in, turn slowly and drift down.
void snow(Pixmap& px, const FrameValues& v) {
    const float R = v.R, p = v.p;
    const float g = ease_out(std::fmin(5.0f * p, 1.0f));
    for (std::uint32_t i = 0; i < 9; ++i) {
        const float x = v.c + 1.6f * R * (rand(i, stream1) - 0.5f) + 0.06f * R * std::sin(4.0f * p + float(i));
        const float y = v.c + 0.9f * R * (rand(i, stream2) - 0.7f) + 0.5f * R * p;
        const float arm = v.s * (4.0f + 4.0f * rand(i, stream3)) * g;
        const Rgb color = i % 2 == 1 ? white : v.lighter;
        for (int k = 0; k < 3; ++k) {
            const float phi = float(i) + 2.0f * p + float(k) * pi / 3.0f;
            const float dx = arm * std::cos(phi), dy = arm * std::sin(phi);
            stroke_line(px, x - dx, y - dy, x + dx, y + dy, 1.3f * v.s, color, v.f);
        }
    }
}

// The ember's core colour: from lighter to light over its first 30 %, then
// on toward the click colour.
Rgb ember_color(const FrameValues& v, float q) {
    return q < 0.3f ? mix_toward(v.lighter, v.light, q / 0.3f) : mix_toward(v.light, v.base, (q - 0.3f) / 0.7f);
}

// Eighteen embers rise from just below the click, shrinking and cooling from
// pale to the click colour.
void flame(Pixmap& px, const FrameValues& v) {
    const float R = v.R;
    for (std::uint32_t i = 0; i < 18; ++i) {
        const float q = stagger(v.p, 0.45f * rand(i, stream1), 0.55f);
        if (!running(q)) continue;
        const float x = v.c + 0.5f * R * (rand(i, stream2) - 0.5f) * (1.0f - q) + 0.05f * R * std::sin(9.0f * q + float(i));
        const float y = v.c + 0.1f * R - 0.8f * R * q;
        const float r = R * (0.1f + 0.08f * rand(i, stream3)) * (1.0f - q);
        glow_disc(px, x, y, 2.0f * r, v.base, 0.35f * (1.0f - q));
        fill_disc(px, x, y, r, ember_color(v, q), 0.9f * (1.0f - q));
    }
}

// Eight soft puffs rise and swell.
void smoke(Pixmap& px, const FrameValues& v) {
    const Rgb color = smoke_tint(v.base);
    const float R = v.R;
    for (std::uint32_t i = 0; i < 8; ++i) {
        const float q = from_delay(v.p, 0.35f * float(i) / 8.0f);
        if (!running(q)) continue;
        const float x = v.c + 0.6f * R * (rand(i, stream1) - 0.5f) + 0.3f * R * q * (rand(i, stream4) - 0.5f);
        glow_disc(px, x, v.c - 0.6f * R * q, R * (0.14f + 0.25f * q), color, 0.6f * (1.0f - q));
    }
}

// A leaf in the unit box: pointed at top and bottom, bulging to the sides.
raster::Path unit_leaf() {
    raster::Path path;
    path.move_to(0.0f, -0.5f);
    path.quad_to(0.5f, 0.0f, 0.0f, 0.5f);
    path.quad_to(-0.5f, 0.0f, 0.0f, -0.5f);
    path.close();
    return path;
}

// Six leaves spring out around the click, then tumble and fall.
void leaves(Pixmap& px, const FrameValues& v) {
    const float R = v.R, p = v.p;
    const float g = ease_out(std::fmin(2.0f * p, 1.0f));
    const raster::Path leaf = unit_leaf();
    const Rgb turned = hue_shift(v.base, 30.0f);
    for (std::uint32_t i = 0; i < 6; ++i) {
        const float beta = 2.0f * pi * float(i) / 6.0f + 0.4f;
        const float length = v.s * (10.0f + 4.0f * rand(i, stream1));
        const float x = v.c + 0.45f * R * g * std::cos(beta) + 0.1f * R * p * std::sin(5.0f * p + float(i));
        const float y = v.c + 0.35f * R * g * std::sin(beta) + 0.45f * R * p * p;
        const float angle = beta + 3.0f * p + 0.5f * std::sin(float(i) + 6.0f * p);
        fill_path(px, transform_path(leaf, x, y, 0.55f * length, length, angle), i % 2 == 0 ? turned : v.base, v.f);
    }
}

// Two flat ripples spread on the ground below the click while eight
// droplets fly up and fall back.
void splash(Pixmap& px, const FrameValues& v) {
    const float R = v.R, p = v.p;
    for (int j = 0; j < 2; ++j) {
        const float q = stagger(p, 0.2f * float(j), 0.8f);
        if (!running(q)) continue;
        const float width = R * (0.2f + 1.3f * ease_out(q));
        stroke_path(px, ellipse_path(v.c, v.c + 0.2f * R, width, 0.35f * width), 2.0f * v.s, j == 0 ? v.base : v.light,
                    1.0f - q);
    }
    const float r = 2.4f * v.s * (1.0f - 0.5f * p);
    for (std::uint32_t k = 0; k < 8; ++k) {
        const float alpha = 2.2f * (float(k) / 7.0f - 0.5f) - pi / 2.0f;
        const float speed = R * (0.5f + 0.25f * rand(k, stream1));
        const float x = v.c + 1.2f * speed * p * std::cos(alpha);
        const float y = v.c + 0.1f * R + 1.8f * speed * p * std::sin(alpha) + 1.4f * R * p * p;
        fill_disc(px, x, y, r, v.light, v.f);
    }
}

// An eight-petalled flower opens with an overshoot and turns slightly.
void bloom(Pixmap& px, const FrameValues& v) {
    const float k = overshoot(std::fmin(2.2f * v.p, 1.0f));
    const float P = 0.42f * v.R * k;
    const raster::Path oval = unit_oval();
    for (int j = 0; j < 8; ++j) {
        const float alpha = 2.0f * pi * float(j) / 8.0f + 0.6f * v.p;
        const Spot at = polar(v, 0.55f * P, alpha);
        fill_path(px, transform_path(oval, at.x, at.y, 0.45f * P, P, alpha + pi / 2.0f), j % 2 == 0 ? v.base : v.light,
                  v.f);
    }
    fill_disc(px, v.c, v.c, 0.1f * v.R * k, v.lighter, v.f);
}

}  // namespace

void draw_nature(Pixmap& pixmap, ClickEffect kind, const FrameValues& v) {
    switch (kind) {
        case ClickEffect::Bubbles: bubbles(pixmap, v); break;
        case ClickEffect::Snow: snow(pixmap, v); break;
        case ClickEffect::Flame: flame(pixmap, v); break;
        case ClickEffect::Smoke: smoke(pixmap, v); break;
        case ClickEffect::Leaves: leaves(pixmap, v); break;
        case ClickEffect::Splash: splash(pixmap, v); break;
        case ClickEffect::Bloom: bloom(pixmap, v); break;
        default: break;
    }
}

}  // namespace clickfx

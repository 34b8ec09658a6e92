// Ripples: rings, glows and discs that spread from the click point and fade.

#include <cmath>

#include "clickfx/primitives.h"
#include "clickfx/schemes.h"

namespace clickfx {
namespace {

using raster::Pixmap;

// An ink drop: a soft blot that spreads fast, a thick ring edged with a thin
// light ring, and a late inner ring.
void ink_ripple(Pixmap& px, const FrameValues& v) {
    const float c = v.c, R = v.R, s = v.s, p = v.p, f = v.f;
    fill_disc(px, c, c, 0.32f * R * ease_out(std::fmin(1.0f, 1.6f * p)), v.base, 0.45f * f * f);
    stroke_ring(px, c, c, 0.95f * R * v.e, s * (1.0f + 7.0f * f), v.base, std::pow(f, 1.4f));
    stroke_ring(px, c, c, 0.95f * R * v.e, s * (0.6f + 2.5f * f), v.light, 0.7f * f);
    if (p > 0.18f) {
        const float g = 1.0f - stagger(p, 0.18f, 0.82f);
        stroke_ring(px, c, c, 0.7f * R * (1.0f - g * g * g), s * (0.6f + 3.5f * g), v.base, 0.7f * std::pow(g, 1.4f));
    }
}

// Three thin rings that spread one after another.
void rings(Pixmap& px, const FrameValues& v) {
    for (int i = 0; i < 3; ++i) {
        const float q = stagger(v.p, 0.16f * float(i), 0.68f);
        if (!running(q)) continue;
        const float g = 1.0f - q;
        stroke_ring(px, v.c, v.c, v.R * (0.12f + 0.86f * (1.0f - g * g * g)), 2.2f * v.s, i == 1 ? v.light : v.base,
                    std::pow(g, 1.2f));
    }
}

// A sweeping pulse with a faint wide band, an echo ring and a steady dot.
void sonar(Pixmap& px, const FrameValues& v) {
    const float c = v.c, R = v.R, s = v.s, f = v.f;
    stroke_ring(px, c, c, 0.95f * R * v.e, 7.0f * s * f, v.base, 0.2f * f);
    stroke_ring(px, c, c, 0.95f * R * v.e, 1.6f * s, v.base, std::pow(f, 1.3f));
    if (v.p > 0.25f) {
        const float g = 1.0f - stagger(v.p, 0.25f, 0.75f);
        stroke_ring(px, c, c, 0.6f * R * (1.0f - g * g * g), 1.2f * s, v.light, 0.6f * g);
    }
    fill_disc(px, c, c, 3.0f * s, v.light, f);
}

// A fast, heavy ring with a glow behind it and a white inner edge.
void shockwave(Pixmap& px, const FrameValues& v) {
    const float c = v.c, R = v.R, s = v.s, f = v.f;
    glow_disc(px, c, c, R * (0.3f + 0.6f * v.e), v.base, 0.35f * f);
    stroke_ring(px, c, c, 0.9f * R * v.e, s * (0.5f + 10.0f * f), v.base, std::pow(f, 1.5f));
    stroke_ring(px, c, c, std::fmax(0.9f * R * v.e - 4.0f * s * f, 0.0f), 2.0f * s, white, 0.8f * f * f);
}

// A soft glow that widens around a white core, ringed by a light circle.
void halo(Pixmap& px, const FrameValues& v) {
    const float c = v.c, R = v.R, f = v.f;
    glow_disc(px, c, c, R * (0.45f + 0.4f * v.e), v.base, 0.6f * f);
    glow_disc(px, c, c, 0.25f * R * (1.0f - 0.5f * v.p), white, 0.7f * f * f);
    stroke_ring(px, c, c, R * (0.3f + 0.55f * v.e), 1.5f * v.s, v.light, 0.8f * f);
}

// One filled circle with a rim, growing and fading.
void pulse(Pixmap& px, const FrameValues& v) {
    fill_disc(px, v.c, v.c, 0.85f * v.R * v.e, v.base, 0.4f * v.f * v.f);
    stroke_ring(px, v.c, v.c, 0.85f * v.R * v.e, 2.0f * v.s, v.base, v.f);
}

// A drop falls onto the click point, then three rings spread from the splash.
void droplet(Pixmap& px, const FrameValues& v) {
    const float c = v.c, R = v.R, s = v.s, p = v.p;
    if (p < 0.22f) {
        const float q = p / 0.22f;
        fill_disc(px, c, c - 0.5f * R * (1.0f - q), 0.08f * R * (1.0f - 0.3f * q), v.light, 1.0f);
    } else {
        const float q = stagger(p, 0.2f, 0.3f);
        fill_disc(px, c, c, 0.1f * R * (1.0f - q), v.lighter, 1.0f - q);
    }
    for (int i = 0; i < 3; ++i) {
        const float q = stagger(p, 0.2f + 0.12f * float(i), 0.6f);
        if (!running(q)) continue;
        const float g = 1.0f - q;
        stroke_ring(px, c, c, R * (0.08f + 0.85f * (1.0f - g * g * g)), s * (2.4f - 0.5f * float(i)),
                    i == 0 ? v.base : v.light, std::pow(g, 1.3f));
    }
}

// Two taps: a ring with a centre dot, and a second one 0.3 later.
void double_tap(Pixmap& px, const FrameValues& v) {
    for (int i = 0; i < 2; ++i) {
        const float q = stagger(v.p, 0.3f * float(i), 0.7f);
        if (!running(q)) continue;
        const float g = 1.0f - q;
        stroke_ring(px, v.c, v.c, v.R * (0.15f + 0.5f * (1.0f - g * g * g)), v.s * (0.8f + 3.0f * g),
                    i == 0 ? v.base : v.light, g);
        fill_disc(px, v.c, v.c, 0.12f * v.R * g, v.base, 0.5f * g);
    }
}

// A location dot that stays while two rings pulse out of it.
void ping(Pixmap& px, const FrameValues& v) {
    const float c = v.c, s = v.s;
    const float a = v.p < 0.8f ? 1.0f : v.f / (1.0f - 0.8f);
    fill_disc(px, c, c, 5.5f * s, v.base, a);
    fill_disc(px, c, c, 2.4f * s, white, a);
    for (int i = 0; i < 2; ++i) {
        const float q = stagger(v.p, 0.35f * float(i), 0.65f);
        if (!running(q)) continue;
        const float g = 1.0f - q;
        stroke_ring(px, c, c, 0.75f * v.R * (1.0f - g * g * g), 2.0f * s, v.base, g);
    }
}

}  // namespace

void draw_ripple(Pixmap& pixmap, ClickEffect kind, const FrameValues& v) {
    switch (kind) {
        case ClickEffect::InkRipple: ink_ripple(pixmap, v); break;
        case ClickEffect::Rings: rings(pixmap, v); break;
        case ClickEffect::Sonar: sonar(pixmap, v); break;
        case ClickEffect::Shockwave: shockwave(pixmap, v); break;
        case ClickEffect::Halo: halo(pixmap, v); break;
        case ClickEffect::Pulse: pulse(pixmap, v); break;
        case ClickEffect::Droplet: droplet(pixmap, v); break;
        case ClickEffect::DoubleTap: double_tap(pixmap, v); break;
        case ClickEffect::Ping: ping(pixmap, v); break;
        default: break;
    }
}

}  // namespace clickfx

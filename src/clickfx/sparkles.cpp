// Sparkles: four-pointed stars, glints, glitter and glowing motes around the
// click point.

#include <cmath>

#include "clickfx/hash.h"
#include "clickfx/primitives.h"
#include "clickfx/schemes.h"

namespace clickfx {
namespace {

using raster::Pixmap;

void star4(Pixmap& px, float x, float y, float r1, float r2, float theta, Rgb color, float alpha) {
    fill_path(px, star_path(x, y, r1, r2, 4, theta), color, alpha);
}

// Seven four-pointed stars spread on a turning wheel, big and small in turn.
void sparkle(Pixmap& px, const FrameValues& v) {
    for (int i = 0; i < 7; ++i) {
        const bool even = i % 2 == 0;
        const float a = 0.5f + 2.0f * pi * float(i) / 7.0f;
        const float D = v.R * (0.2f + 0.62f * v.e) * (even ? 1.0f : 0.72f);
        const float r1 = 0.13f * v.R * std::pow(v.f, 0.7f) * (even ? 1.0f : 0.75f);
        const Spot at = polar(v, D, a);
        const Rgb color = i % 3 == 0 ? white : even ? v.base : v.light;
        star4(px, at.x, at.y, r1, 0.3f * r1, float(i) + 2.5f * v.p, color, 1.0f - v.p * v.p);
    }
}

// Seven stars wink on and off one after another at scattered places, each
// with a glow.
void twinkle(Pixmap& px, const FrameValues& v) {
    for (std::uint32_t i = 0; i < 7; ++i) {
        const float q = stagger(v.p, 0.4f * float(i) / 7.0f, 0.55f);
        if (!running(q)) continue;
        const float h = std::sin(pi * q);
        const float x = v.c + 1.5f * v.R * (rand(i, stream1) - 0.5f);
        const float y = v.c + 1.5f * v.R * (rand(i, stream2) - 0.5f);
        const float r1 = v.R * h * (0.12f + 0.08f * rand(i, stream4));
        glow_disc(px, x, y, 1.6f * r1, v.base, 0.45f * h);
        star4(px, x, y, r1, 0.25f * r1, 0.0f, i % 2 == 0 ? v.light : white, 1.0f);
    }
}

// Twenty-eight specks of dust drift outward and upward, flickering.
void stardust(Pixmap& px, const FrameValues& v) {
    for (std::uint32_t i = 0; i < 28; ++i) {
        const float flicker = 0.6f + 0.4f * std::sin(20.0f * v.p + float(i));
        const float r = v.s * (1.0f + 1.6f * rand(i, stream3));
        const Rgb color = rand(i, stream4) > 0.5f ? white : v.light;
        const float a = 2.0f * pi * rand(i, stream1);
        const float D = v.R * (0.05f + 0.75f * v.e * (0.3f + 0.7f * rand(i, stream2)));
        const Spot at = polar(v, D, a);
        fill_disc(px, at.x, at.y - 0.15f * v.R * v.p, r, color, flicker * v.f);
    }
}

// Twenty-two tiny diamonds in many hues, spinning and flashing.
void glitter(Pixmap& px, const FrameValues& v) {
    for (std::uint32_t i = 0; i < 22; ++i) {
        const float a = 2.0f * pi * rand(i, stream1);
        const float D = v.R * (0.1f + 0.7f * v.e * rand(i, stream2));
        const float z = v.s * (2.5f + 3.0f * rand(i, stream3)) * (1.0f - 0.5f * v.p);
        const Spot at = polar(v, D, a);
        const Rgb color = mix_white(hue_shift(v.base, 360.0f * rand(i, stream4)), 0.25f);
        fill_path(px, polygon_path(at.x, at.y, z, 4, float(i) + 8.0f * v.p), color,
                  (0.5f + 0.5f * std::sin(30.0f * v.p + 1.7f * float(i))) * v.f);
    }
}

// A glow, and a stream of fourteen stars that spirals out of it, each
// smaller than the one before.
void magic(Pixmap& px, const FrameValues& v) {
    glow_disc(px, v.c, v.c, 0.3f * v.R, v.base, 0.4f * v.f);
    for (int i = 0; i < 14; ++i) {
        const float u = float(i) / 14.0f;
        const float q = clamp01(1.3f * v.p - 0.5f * u);
        if (!(q > 0.0f)) continue;
        const float a = 2.0f * pi * 1.2f * q + 0.8f * u;
        const float r1 = 0.1f * v.R * (1.0f - u) * (1.0f - 0.5f * q);
        const Spot at = polar(v, 0.75f * v.R * q, a);
        star4(px, at.x, at.y, r1, 0.3f * r1, 4.0f * q, i % 3 == 0 ? white : v.light, (1.0f - 0.6f * u) * v.f);
    }
}

// One big glint that flashes open, turns slowly and shrinks, with a smaller
// cross-glint inside.
void shine(Pixmap& px, const FrameValues& v) {
    const float p = v.p, c = v.c;
    const float z = p < 0.3f ? 0.75f * v.R * ease_out(p / 0.3f) : 0.75f * v.R * (1.0f - 0.6f * stagger(p, 0.3f, 0.7f));
    glow_disc(px, c, c, 0.9f * z, v.base, 0.55f * v.f);
    star4(px, c, c, z, 0.12f * z, 1.2f * p, white, v.f);
    star4(px, c, c, 0.6f * z, 0.08f * z, 1.2f * p + pi / 4.0f, v.light, 0.8f * v.f);
}

// Sixteen glowing motes leave one after another and rise in a flattened
// spiral.
void fairy(Pixmap& px, const FrameValues& v) {
    for (int i = 0; i < 16; ++i) {
        const float u = float(i) / 16.0f;
        const float q = stagger(v.p, 0.4f * u, 0.6f);
        if (!running(q)) continue;
        const float a = 4.0f * pi * u + 3.0f * q;
        const float rho = v.R * (0.15f + 0.25f * q);
        const float x = v.c + rho * std::cos(a);
        const float y = v.c - 0.7f * v.R * q + 0.4f * rho * std::sin(a);
        glow_disc(px, x, y, 7.0f * v.s, v.base, 0.45f * (1.0f - q));
        fill_disc(px, x, y, v.s * (1.2f + 2.0f * (1.0f - q)), i % 2 == 0 ? v.light : white, 1.0f - q);
    }
}

}  // namespace

void draw_sparkle(Pixmap& pixmap, ClickEffect kind, const FrameValues& v) {
    switch (kind) {
        case ClickEffect::Sparkle: sparkle(pixmap, v); break;
        case ClickEffect::Twinkle: twinkle(pixmap, v); break;
        case ClickEffect::Stardust: stardust(pixmap, v); break;
        case ClickEffect::Glitter: glitter(pixmap, v); break;
        case ClickEffect::Magic: magic(pixmap, v); break;
        case ClickEffect::Shine: shine(pixmap, v); break;
        case ClickEffect::Fairy: fairy(pixmap, v); break;
        default: break;
    }
}

}  // namespace clickfx

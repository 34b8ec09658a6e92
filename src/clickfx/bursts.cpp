// Bursts: rays, sparks, confetti, petals, shards and drops thrown out from
// the click point. Scatter comes only from the hash of the item index, so
// every frame scatters its items the same way and only their motion changes.

#include <cmath>

#include "clickfx/hash.h"
#include "clickfx/primitives.h"
#include "clickfx/schemes.h"

namespace clickfx {
namespace {

using raster::Pixmap;

void ray(Pixmap& px, const FrameValues& v, float r0, float r1, float a, float width, Rgb color, float alpha) {
    const Spot from = polar(v, r0, a), to = polar(v, r1, a);
    stroke_line(px, from.x, from.y, to.x, to.y, width, color, alpha);
}

// Eight rays shoot out around a shrinking light dot.
void burst(Pixmap& px, const FrameValues& v) {
    const float R = v.R, p = v.p, f = v.f;
    const float r0 = R * (0.18f + 0.62f * v.e);
    const float r1 = std::fmax(R * (0.3f + 0.68f * ease_out(std::fmin(1.0f, 1.3f * p))), r0 + 0.5f);
    const float w = v.s * (1.0f + 5.0f * f);
    for (int i = 0; i < 8; ++i)
        ray(px, v, r0, r1, 0.2f + 2.0f * pi * float(i) / 8.0f, w, i % 2 == 0 ? v.base : v.light, f);
    fill_disc(px, v.c, v.c, 0.14f * R * f, v.light, f);
}

// Sixteen rays, long and short in turn, over a light glow.
void starburst(Pixmap& px, const FrameValues& v) {
    const float R = v.R, f = v.f;
    glow_disc(px, v.c, v.c, 0.35f * R, v.light, 0.7f * f * f);
    const float r0 = R * (0.1f + 0.55f * v.e);
    const float g = ease_out(std::fmin(1.0f, 1.4f * v.p));
    const float w = v.s * (0.4f + 2.2f * f);
    for (int i = 0; i < 16; ++i) {
        const bool long_ray = i % 2 == 0;
        const float r1 = std::fmax(long_ray ? R * (0.35f + 0.6f * g) : R * (0.22f + 0.42f * g), r0 + 0.5f);
        ray(px, v, r0, r1, 2.0f * pi * float(i) / 16.0f, w, long_ray ? v.light : v.base, f);
    }
}

// A white flash, then twenty sparks in three neighbouring hues fly out, slow
// down and drop, each with a short trail.
void firework(Pixmap& px, const FrameValues& v) {
    const float R = v.R, p = v.p, f = v.f, c = v.c;
    if (p < 0.15f) glow_disc(px, c, c, 0.4f * R, white, 0.8f * (1.0f - p / 0.15f));
    for (std::uint32_t i = 0; i < 20; ++i) {
        const Rgb hue = hue_shift(v.base, 25.0f * float(i % 3) - 25.0f);
        const Rgb head = mix_white(hue, 0.35f);
        const float D = R * (0.5f + 0.3f * rand(i, stream2));
        const float a = 2.0f * pi * float(i) / 20.0f + 0.3f * rand(i, stream1);
        for (int j = 0; j < 3; ++j) {
            const float t = std::fmax(p - 0.05f * float(j), 0.0f);
            const float k = ease_out(std::fmin(t, 1.0f));
            fill_disc(px, c + D * std::cos(a) * k, c + D * std::sin(a) * k + 0.3f * R * t * t,
                      (2.4f - 0.6f * float(j)) * v.s * (1.0f - 0.6f * p), j == 0 ? head : hue,
                      (1.0f - 0.3f * float(j)) * f);
        }
    }
}

// Eighteen paper strips thrown upward in a fan, tumbling and falling.
void confetti(Pixmap& px, const FrameValues& v) {
    const float R = v.R, p = v.p, s = v.s;
    const raster::Path square = unit_square();
    const float k = ease_out(std::fmin(1.0f, 1.3f * p));
    for (std::uint32_t i = 0; i < 18; ++i) {
        const float a = (rand(i, stream1) - 0.5f) * 2.6f - pi / 2.0f;
        const float D = R * (0.45f + 0.35f * rand(i, stream2));
        const float x = v.c + D * std::cos(a) * k, y = v.c + D * std::sin(a) * k + 0.8f * R * p * p;
        const float theta = (6.0f + 6.0f * rand(i, stream4)) * p + 6.0f * rand(i, stream5);
        const float height = 8.0f * s * std::fmax(std::fabs(std::cos(1.7f * theta)), 0.15f);
        fill_path(px, transform_path(square, x, y, 5.0f * s, height, theta), hue_shift(v.base, 300.0f * rand(i, stream3)),
                  std::pow(v.f, 0.6f));
    }
}

// Seven oval petals spread out and turn.
void petals(Pixmap& px, const FrameValues& v) {
    const raster::Path oval = unit_oval();
    const float D = v.R * (0.15f + 0.6f * v.e), k = 1.0f - 0.3f * v.p;
    for (int i = 0; i < 7; ++i) {
        const float a = 0.3f + 2.0f * pi * float(i) / 7.0f;
        const Spot at = polar(v, D, a);
        fill_path(px, transform_path(oval, at.x, at.y, 7.0f * v.s * k, 14.0f * v.s * k, a + 2.5f * v.p),
                  i % 2 == 0 ? v.base : v.light, v.f);
    }
}

// Ten triangular shards fly apart, spinning.
void shatter(Pixmap& px, const FrameValues& v) {
    const raster::Path shard = polygon_path(0.0f, 0.0f, 0.6f, 3, 0.0f);
    for (std::uint32_t i = 0; i < 10; ++i) {
        const float z = v.s * (8.0f + 6.0f * rand(i, stream3)) * (1.0f - 0.4f * v.p);
        const float theta = 6.0f * rand(i, stream4) + (4.0f + 4.0f * rand(i, stream5)) * v.p;
        const float a = 2.0f * pi * float(i) / 10.0f + 0.4f * rand(i, stream1);
        const float D = v.R * (0.1f + 0.7f * v.e * (0.7f + 0.3f * rand(i, stream2)));
        const Spot at = polar(v, D, a);
        const Rgb color = i % 3 == 0 ? white : i % 2 == 0 ? v.base : v.light;
        fill_path(px, transform_path(shard, at.x, at.y, z, 0.8f * z, theta), color, v.f);
    }
}

// Fourteen short streaks in random directions.
void sparks(Pixmap& px, const FrameValues& v) {
    for (std::uint32_t i = 0; i < 14; ++i) {
        const float a = 2.0f * pi * rand(i, stream1);
        const float u = 0.5f + 0.5f * rand(i, stream2);
        const float head = v.R * (0.1f + 0.85f * u * v.e);
        const float tail = std::fmax(head - 0.2f * v.R * u * v.f, 0.0f);
        ray(px, v, tail, head, a, 1.8f * v.s, i % 2 == 0 ? v.light : white, v.f);
    }
}

// A comic "pow" blob that pops up with an overshoot and settles.
void kapow(Pixmap& px, const FrameValues& v) {
    const float p = v.p, R = v.R, c = v.c;
    const float z = p < 0.25f ? 1.15f * ease_out(std::fmin(1.0f, 4.0f * p)) : 1.15f - 0.15f * stagger(p, 0.25f, 0.75f);
    const float a = std::pow(v.f, 0.7f);
    const MaybePath blob = splat_path(c, c, 0.7f * R * z, 0.34f * R * z, 11, 3);
    fill_path(px, blob, v.base, a);
    stroke_path(px, blob, 2.0f * v.s, white, a);
    fill_path(px, splat_path(c, c, 0.4f * R * z, 0.2f * R * z, 9, 9), v.light, a);
}

// Sixteen drops leap up from the click point at staggered moments and fall
// back.
void fountain(Pixmap& px, const FrameValues& v) {
    const float R = v.R;
    for (std::uint32_t i = 0; i < 16; ++i) {
        const float d = 0.3f * rand(i, stream1);
        const float q = stagger(v.p, d, 1.0f - d);
        if (!running(q)) continue;
        const float x = v.c + 1.3f * R * (rand(i, stream2) - 0.5f) * q;
        const float y = v.c - R * (1.4f + 0.4f * rand(i, stream3)) * q + 1.3f * R * q * q;
        fill_disc(px, x, y, 3.6f * v.s * (1.0f - 0.4f * q), i % 2 == 1 ? v.base : v.light, std::pow(1.0f - q, 0.7f));
    }
}

}  // namespace

void draw_burst(Pixmap& pixmap, ClickEffect kind, const FrameValues& v) {
    switch (kind) {
        case ClickEffect::Burst: burst(pixmap, v); break;
        case ClickEffect::Starburst: starburst(pixmap, v); break;
        case ClickEffect::Firework: firework(pixmap, v); break;
        case ClickEffect::Confetti: confetti(pixmap, v); break;
        case ClickEffect::Petals: petals(pixmap, v); break;
        case ClickEffect::Shatter: shatter(pixmap, v); break;
        case ClickEffect::Sparks: sparks(pixmap, v); break;
        case ClickEffect::Kapow: kapow(pixmap, v); break;
        case ClickEffect::Fountain: fountain(pixmap, v); break;
        default: break;
    }
}

}  // namespace clickfx

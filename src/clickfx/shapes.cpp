// Shapes: geometric figures that pop up, spin and fade at the click point.

#include <cmath>

#include "clickfx/hash.h"
#include "clickfx/primitives.h"
#include "clickfx/schemes.h"

namespace clickfx {
namespace {

using raster::Pixmap;

// A bubble that inflates, then bursts into a spreading ring.
void pop(Pixmap& px, const FrameValues& v) {
    const float c = v.c, R = v.R;
    if (v.p < 0.45f) {
        const float g = ease_out(v.p / 0.45f);
        fill_disc(px, c, c, 0.42f * R * g, v.base, 0.55f);
        fill_disc(px, c - 0.12f * R * g, c - 0.12f * R * g, 0.1f * R * g, white, 0.7f);
    } else {
        const float q = (v.p - 0.45f) / 0.55f;
        stroke_ring(px, c, c, R * (0.42f + 0.5f * ease_out(q)), 0.5f * v.s + 4.0f * v.s * (1.0f - q), v.base, 1.0f - q);
    }
}

// Square, Hexagon and Triangle: an outline of n corners spinning one way
// around a smaller one spinning the other.
void polygon_spin(Pixmap& px, const FrameValues& v, int n, float spin, float start) {
    const float c = v.c, r = v.R * (0.2f + 0.65f * v.e);
    if (n == 6) fill_path(px, polygon_path(c, c, r, n, spin * v.p), v.base, 0.12f * v.f);
    stroke_path(px, polygon_path(c, c, r, n, start + spin * v.p), 0.6f * v.s + 3.0f * v.s * v.f, v.base, v.f);
    stroke_path(px, polygon_path(c, c, 0.6f * r, n, start - spin * v.p), 1.6f * v.s, v.light, 0.8f * v.f);
}

// A tall diamond that grows, with a solid core.
void diamond(Pixmap& px, const FrameValues& v) {
    const float c = v.c, r = v.R * (0.2f + 0.65f * v.e);
    const raster::Path unit = polygon_path(0.0f, 0.0f, 1.0f, 4, 0.0f);
    stroke_path(px, transform_path(unit, c, c, 0.75f * r, r, 0.0f), 0.6f * v.s + 2.6f * v.s * v.f, v.base, v.f);
    fill_path(px, transform_path(unit, c, c, 0.3f * r, 0.4f * r, 0.0f), v.light, v.f);
}

// A heart pops up with an overshoot and floats upward inside a fading ring.
void heart(Pixmap& px, const FrameValues& v) {
    const float c = v.c, R = v.R, p = v.p, f = v.f;
    stroke_ring(px, c, c, 0.8f * R * v.e, 1.5f * v.s, v.light, 0.6f * f);
    const float size = 0.65f * R * overshoot(std::fmin(4.0f * p, 1.0f));
    const float rise = stagger(p, 0.25f, 0.75f);
    const float y = c - 0.45f * R * rise * rise;
    fill_path(px, heart_path(c, y, size, 0.0f), v.base, std::pow(f, 0.8f));
    fill_disc(px, c - 0.2f * size, y - 0.17f * size, 0.08f * size, white, 0.6f * f);
}

// Six small hearts rise one after another, swaying.
void hearts(Pixmap& px, const FrameValues& v) {
    const float R = v.R;
    for (std::uint32_t i = 0; i < 6; ++i) {
        const float delay = 0.08f * float(i);
        const float q = stagger(v.p, delay, 1.0f - delay);
        if (!running(q)) continue;
        const float size = R * (0.26f + 0.12f * rand(i, stream2)) * ease_out(std::fmin(3.0f * q, 1.0f));
        const float x = v.c + 1.3f * R * (rand(i, stream1) - 0.5f) + 0.08f * R * std::sin(6.0f * q + float(i));
        const float y = v.c + 0.2f * R - 0.9f * R * q;
        fill_path(px, heart_path(x, y, size, 0.3f * std::sin(4.0f * q + float(i))), i % 2 == 0 ? v.light : v.base,
                  1.0f - q);
    }
}

// A five-pointed star pops in with an overshoot and turns.
void star(Pixmap& px, const FrameValues& v) {
    const float c = v.c, R = v.R, f = v.f;
    stroke_ring(px, c, c, 0.85f * R * v.e, 1.4f * v.s, v.light, 0.6f * f);
    const float k = overshoot(std::fmin(v.p / 0.3f, 1.0f));
    const float theta = 2.0f * v.p;
    const MaybePath outer = star_path(c, c, 0.55f * R * k, 0.25f * R * k, 5, theta);
    fill_path(px, outer, v.base, 0.35f * f);
    stroke_path(px, outer, 0.8f * v.s + 3.0f * v.s * f, v.base, f);
    fill_path(px, star_path(c, c, 0.22f * R * k, 0.1f * R * k, 5, theta), v.light, f);
}

// Four corner brackets close in on the click like a camera's focus frame.
void focus(Pixmap& px, const FrameValues& v) {
    const float c = v.c, d = v.R * (0.8f - 0.45f * v.e), L = 0.22f * v.R;
    const float a = v.p < 0.6f ? 1.0f : v.f / 0.4f;
    stroke_corner_brackets(px, c, d, L, 2.6f * v.s, v.base, a);
    fill_disc(px, c, c, 2.5f * v.s, v.light, a);
}

// A ring that tightens while four ticks turn into place.
void crosshair(Pixmap& px, const FrameValues& v) {
    const float c = v.c, rho = 0.45f * v.R * (1.0f + 0.5f * (1.0f - v.e));
    const float a = v.p < 0.55f ? 1.0f : v.f / 0.45f;
    stroke_ring(px, c, c, rho, 2.0f * v.s, v.base, a);
    const float twist = 0.25f * pi * (1.0f - v.e);
    for (int i = 0; i < 4; ++i) {
        const float angle = float(i) * pi / 2.0f + twist;
        const Spot from = polar(v, 0.55f * rho, angle), to = polar(v, 1.4f * rho, angle);
        stroke_line(px, from.x, from.y, to.x, to.y, 2.0f * v.s, v.light, a);
    }
    fill_disc(px, c, c, 2.0f * v.s, white, a);
}

// Two arcs chase around the centre in opposite directions.
void spinner(Pixmap& px, const FrameValues& v) {
    const float c = v.c, a0 = 3.0f * pi * v.p;
    const float sweep = pi * (std::sin(pi * v.p) + 0.3f);
    const float r = 0.5f * v.R * (1.0f - 0.3f * v.p);
    stroke_path(px, arc_path(c, c, r, a0, a0 + sweep), 4.0f * v.s, v.base, v.f);
    stroke_path(px, arc_path(c, c, 0.65f * r, -1.3f * a0, -1.3f * a0 + 0.7f * sweep), 2.5f * v.s, v.light, v.f);
}

// Three satellites with fading tails circle the centre.
void orbit(Pixmap& px, const FrameValues& v) {
    const float c = v.c;
    stroke_ring(px, c, c, 0.5f * v.R * v.e, 1.2f * v.s, v.base, 0.6f * v.f);
    const float rho = v.R * (0.2f + 0.5f * v.e);
    const float head = v.s * (4.0f - 1.5f * v.p);
    const float spin = 2.8f * pi * v.p;
    for (int j = 0; j < 3; ++j) {
        const float theta = spin + 2.0f * pi * float(j) / 3.0f;
        for (int k = 0; k < 4; ++k) {
            const Spot at = polar(v, rho, theta - 0.18f * float(k));
            fill_disc(px, at.x, at.y, (1.0f - 0.22f * float(k)) * head, j == 0 ? white : v.light,
                      (1.0f - 0.25f * float(k)) * v.f);
        }
    }
}

}  // namespace

void draw_shape(Pixmap& pixmap, ClickEffect kind, const FrameValues& v) {
    switch (kind) {
        case ClickEffect::Pop: pop(pixmap, v); break;
        case ClickEffect::Square: polygon_spin(pixmap, v, 4, 1.6f, pi / 4.0f); break;
        case ClickEffect::Hexagon: polygon_spin(pixmap, v, 6, 0.8f, 0.0f); break;
        case ClickEffect::Triangle: polygon_spin(pixmap, v, 3, 1.4f, 0.0f); break;
        case ClickEffect::Diamond: diamond(pixmap, v); break;
        case ClickEffect::Heart: heart(pixmap, v); break;
        case ClickEffect::Hearts: hearts(pixmap, v); break;
        case ClickEffect::Star: star(pixmap, v); break;
        case ClickEffect::Bracket: focus(pixmap, v); break;
        case ClickEffect::Crosshair: crosshair(pixmap, v); break;
        case ClickEffect::Spinner: spinner(pixmap, v); break;
        case ClickEffect::Orbit: orbit(pixmap, v); break;
        default: break;
    }
}

}  // namespace clickfx

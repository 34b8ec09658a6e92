// Fun: music notes, a paint splat, a bouncing ball, a spinning coin, a
// smiling face, plus signs and a three-armed swirl.

#include <cmath>

#include "clickfx/hash.h"
#include "clickfx/primitives.h"
#include "clickfx/schemes.h"

namespace clickfx {
namespace {

using raster::Pixmap;

// Four eighth notes float up one after another, swaying.
void notes(Pixmap& px, const FrameValues& v) {
    const float R = v.R;
    for (int i = 0; i < 4; ++i) {
        // Each note starts 0.12 later than the one before and still ends at p = 1, so note 3
        // starts at 0.36 and moves faster; a note at q 0 or 1 is skipped.
        const float delay = 0.12f * float(i);
        const float q = stagger(v.p, delay, 1.0f - delay);
        if (!running(q)) continue;
        // The notes sit 0.3R apart around the centre, note 0 at c − 0.45R, each swaying by up to
        // 0.06R.
        const float x = v.c + 0.3f * R * (float(i) - 1.5f) + 0.06f * R * std::sin(6.0f * q + float(i));
        const float y = v.c + 0.15f * R - 0.75f * R * q;
        // The head grows over the first quarter of the note's own progress, then holds at 0.2R.
        const float k = 0.2f * R * ease_out(std::fmin(4.0f * q, 1.0f));
        const Rgb color = i % 2 == 0 ? v.base : v.light;
        const float alpha = 1.0f - q;
        fill_path(px, transform_path(unit_oval(), x, y, 0.75f * k, 0.55f * k, -0.4f), color, alpha);
        // The stem rises 1.3k from the right of the tilted oval head, and the flag then slants
        // back down from its top.
        stroke_line(px, x + 0.33f * k, y - 0.05f * k, x + 0.33f * k, y - 1.3f * k, 1.8f * v.s, color, alpha);
        stroke_line(px, x + 0.33f * k, y - 1.3f * k, x + 0.75f * k, y - 0.95f * k, 1.8f * v.s, color, alpha);
    }
}

// A blob of paint bursts out with lobes and flying drops, then fades.
void splat(Pixmap& px, const FrameValues& v) {
    const float R = v.R, c = v.c;
    // The blob and lobes reach full size by p = 0.25, but the flying drops, using g2, keep
    // travelling until p = 0.5.
    const float g = ease_out(std::fmin(4.0f * v.p, 1.0f));
    const float g2 = ease_out(std::fmin(2.0f * v.p, 1.0f));
    // Alpha holds at 0.95 up to the midpoint, then 1.9·(1 − p), which is 0.95 at p = 0.5 and 0 at
    // p = 1, so the fade has no jump.
    const float a = v.p < 0.5f ? 0.95f : 1.9f * v.f;
    fill_disc(px, c, c, 0.26f * R * g, v.base, a);
    for (std::uint32_t i = 0; i < 9; ++i) {
        // Nine lobes are spaced evenly, with a hashed jitter of up to 0.4 rad, at 0.2R to 0.32R
        // from the centre.
        const float phi = 2.0f * pi * float(i) / 9.0f + 0.4f * rand(i, stream1);
        const Spot at = polar(v, R * (0.2f + 0.12f * rand(i, stream2)) * g, phi);
        fill_disc(px, at.x, at.y, R * (0.1f + 0.06f * rand(i, stream3)) * g, v.base, a);
    }
    for (std::uint32_t k = 0; k < 8; ++k) {
        // The drops draw from streams 5 to 7, apart from the lobes' streams 1 to 3, so their
        // scatter does not repeat the lobes'.
        const float phi = 2.0f * pi * rand(k, stream5);
        const Spot at = polar(v, R * (0.45f + 0.4f * rand(k, stream6)) * g2, phi);
        fill_disc(px, at.x, at.y, v.s * (2.0f + 2.0f * rand(k, stream7)), v.base, a);
    }
    fill_disc(px, c - 0.08f * R * g, c - 0.08f * R * g, 0.06f * R * g, v.light, a);
}

// A ball pops up and wobbles in squash and stretch.
void boing(Pixmap& px, const FrameValues& v) {
    const float c = v.c, f = v.f;
    // The radius reaches 0.35R by p = 1/3.
    const float r = 0.35f * v.R * ease_out(std::fmin(3.0f * v.p, 1.0f));
    // w runs through two and a half sine periods over the effect and is scaled by the fade, so the
    // wobble dies out; one axis grows by 1 + w while the other shrinks by 1 − w.
    const float w = 0.35f * f * std::sin(5.0f * pi * v.p);
    fill_path(px, ellipse_path(c, c, 2.0f * r * (1.0f + w), 2.0f * r * (1.0f - w)), v.base, 0.85f * f);
    fill_disc(px, c - 0.35f * r, c - 0.35f * r, 0.18f * r, white, 0.7f * f);
}

// A coin rises while spinning about its vertical axis.
void coin(Pixmap& px, const FrameValues& v) {
    const float c = v.c, R = v.R, y = c - 0.6f * R * v.e;
    // |cos(4πp)| reaches 0 four times, at p = 1/8, 3/8, 5/8 and 7/8, the edge-on moments of the
    // spin; the floor of 0.08 keeps the face from collapsing to no width.
    const float squeeze = std::fmax(std::fabs(std::cos(4.0f * pi * v.p)), 0.08f);
    // Fully opaque until p = 0.7, then (f/0.3)², which is 1 at 0.7 and 0 at 1.
    const float a = v.p < 0.7f ? 1.0f : (v.f / 0.3f) * (v.f / 0.3f);
    const MaybePath face = ellipse_path(c, y, 0.6f * R * squeeze, 0.6f * R);
    fill_path(px, face, v.base, a);
    stroke_path(px, face, 2.0f * v.s, v.light, a);
    stroke_path(px, ellipse_path(c, y, 0.36f * R * squeeze, 0.36f * R), 1.4f * v.s, v.light, 0.7f * a);
}

// A smiling face pops in with an overshoot, rises a little and fades.
void smile(Pixmap& px, const FrameValues& v) {
    const float c = v.c;
    // The pop-in takes the first 30 % of the effect; overshoot rises past 1 and settles at 1, so
    // the face briefly swells beyond 0.45R.
    const float k = overshoot(std::fmin(v.p / 0.3f, 1.0f));
    const float F = 0.45f * v.R * k;
    // The rise starts only once the pop-in ends at p = 0.3 and reaches 0.25R at the end.
    const float y = c - 0.25f * v.R * stagger(v.p, 0.3f, 0.7f);
    // The fade begins at 0.6, where f/0.4 is 1, and reaches 0 at p = 1.
    const float a = v.p < 0.6f ? 1.0f : v.f / 0.4f;
    fill_disc(px, c, y, F, v.base, a);
    fill_disc(px, c - 0.35f * F, y - 0.2f * F, 0.12f * F, v.dark, a);
    fill_disc(px, c + 0.35f * F, y - 0.2f * F, 0.12f * F, v.dark, a);
    // The mouth arc spans 0.35 to π − 0.35 rad, and its stroke width scales with k, so it swells
    // with the face.
    stroke_path(px, arc_path(c, y + 0.05f * F, 0.5f * F, 0.35f, pi - 0.35f), 2.6f * v.s * k, v.dark, a);
}

// Six plus signs spread out in a ring and drift up.
void plus(Pixmap& px, const FrameValues& v) {
    const float R = v.R;
    const float rho = R * (0.2f + 0.55f * v.e);
    const float shrink = 1.0f - 0.4f * v.p;
    for (int j = 0; j < 6; ++j) {
        // Sign 0 is placed at −π/2, and the ring steps 60° per sign.
        const float phi = 2.0f * pi * float(j) / 6.0f - pi / 2.0f;
        const float x = v.c + rho * std::cos(phi);
        const float y = v.c + rho * std::sin(phi) - 0.15f * R * v.p;
        const bool even = j % 2 == 0;
        // Even signs have arms of 0.1R and odd ones 0.14R, both shrinking to 60 % by the end.
        const float h = R * shrink * (even ? 0.1f : 0.14f);
        const Rgb color = even ? v.base : v.light;
        stroke_line(px, x - h, y, x + h, y, 3.0f * v.s, color, v.f);
        stroke_line(px, x, y - h, x, y + h, 3.0f * v.s, color, v.f);
    }
}

// Three spiral arms of dots spin out from the centre.
void swirl(Pixmap& px, const FrameValues& v) {
    const float shrink = 1.0f - 0.4f * v.p;
    const Rgb colors[3] = {white, v.light, v.base};
    for (int j = 0; j < 3; ++j) {
        // The arms are 120° apart, and the whole pattern turns 4 rad over the effect.
        const float offset = 2.0f * pi * float(j) / 3.0f + 4.0f * v.p;
        for (int k = 0; k < 10; ++k) {
            const float t = float(k) / 10.0f;
            // Along each arm the dots step outward with t while their angle advances 2.2t, which
            // makes the spiral; the outermost reaches 0.775R as e nears 1.
            const Spot at = polar(v, v.R * (0.1f + 0.75f * t * v.e), offset + 2.2f * t);
            // Inner dots are larger and more opaque: dot 0 has radius 4.3·s·shrink and alpha f,
            // dot 9 has 1.15·s·shrink and 0.55f.
            fill_disc(px, at.x, at.y, v.s * shrink * (0.8f + 3.5f * (1.0f - t)), colors[j], v.f * (1.0f - 0.5f * t));
        }
    }
}

}  // namespace

// Any kind outside this group falls to the default and draws nothing.
void draw_fun(Pixmap& pixmap, ClickEffect kind, const FrameValues& v) {
    switch (kind) {
        case ClickEffect::Notes: notes(pixmap, v); break;
        case ClickEffect::Splat: splat(pixmap, v); break;
        case ClickEffect::Boing: boing(pixmap, v); break;
        case ClickEffect::Coin: coin(pixmap, v); break;
        case ClickEffect::Smile: smile(pixmap, v); break;
        case ClickEffect::Plus: plus(pixmap, v); break;
        case ClickEffect::Swirl: swirl(pixmap, v); break;
        default: break;
    }
}

}  // namespace clickfx

/*
 * Draws five hotspot-centred symbols, each a pure function of the loop phase t. For each design, a
 * small helper works out the moving numbers for one part, such as a ring, an arc piece, the beat
 * or a sparkle, and the matching draw function paints the layers from back to front: track, glow
 * or shadow first, then fill, then outline and highlights. When a circle path cannot be made, that
 * circle is skipped and the rest of the frame is still drawn.
 */
#include "motion/effects/symbols.h"

#include <algorithm>
#include <cmath>

#include "base/saturate.h"
#include "motion/color.h"
#include "motion/draw.h"
#include "motion/effects/building_blocks.h"
#include "motion/glow.h"
#include "motion/gradient.h"
#include "motion/paths.h"

namespace motion {

namespace {

constexpr std::uint32_t kWhite = rgba(0xFF, 0xFF, 0xFF);

// The track under the spinner's arc and the prism's ring: radius 0.32, the
// radius of every ring arc piece.
constexpr float kTrackRadius = 0.32f;

void stroke_circle(Canvas& canvas, float radius, std::uint32_t colour, float width) {
    if (auto circle = raster::Path::circle(0.0f, 0.0f, radius)) stroke_path(canvas, *circle, colour, width);
}

void fill_circle(Canvas& canvas, float cx, float cy, float radius, std::uint32_t colour) {
    if (auto circle = raster::Path::circle(cx, cy, radius)) fill_path(canvas, *circle, colour);
}

// The sparkles' places around the star.
constexpr raster::Point kSparkles[] = {{-0.33f, -0.3f}, {0.34f, -0.2f}, {0.28f, 0.34f}};

}  // namespace

// ph is this ring's own phase, with ring 1 half a loop ahead of ring 0. At ph = 0.5 the ring has
// radius 0.30, alpha round(255 × 0.425) = 108 and width 0.035. The 0.001 floor keeps the radius
// positive whatever ph is.
Ring pulse_dot_ring(int k, float t) {
    const float ph = fract_trunc(0.5f * float(k) + t);
    return Ring{std::max(0.32f * ph + 0.14f, 0.001f),
                morlo::round_u8(255.0f * morlo::saturate_unit(0.85f * (1.0f - ph))), 0.05f * (1.0f - 0.6f * ph)};
}

// The rings go down first so that the dot covers their inner part. The glow sits under the fill,
// and the white outline is drawn last.
void draw_pulse_dot(Canvas& canvas, float t) {
    const std::uint32_t violet = rgba(0x8C, 0x64, 0xFF);
    for (int k = 0; k < 2; ++k) {
        const Ring ring = pulse_dot_ring(k, t);
        stroke_circle(canvas, ring.radius, with_alpha(violet, ring.alpha), ring.width);
    }
    auto dot = raster::Path::circle(0.0f, 0.0f, 0.13f);
    if (!dot) return;
    glow(canvas, *dot, violet, 0.05f, 0.8f);
    fill_path(canvas, *dot, violet);
    stroke_path(canvas, *dot, kWhite, 0.04f);
}

// The tail starts at 2π × t, so the arc turns once per loop, and the pieces spread over 0.8 of a
// turn. Opacity follows f^1.2: piece 20 (f = 0.5) gets round(255 × 0.435) = 111. The hue runs from
// 0.48 at the tail to 0.675 at piece 39.
ArcPiece spinner_piece(int i, float t) {
    const float f = float(i) / 40.0f;
    ArcPiece piece;
    piece.start = two_pi * t + two_pi * 0.8f * f;
    // 2π × 0.8 / 40, plus 0.02 so that neighbours overlap.
    piece.end = piece.start + 0.12566371f + 0.02f;
    const std::uint8_t a = morlo::round_u8(255.0f * morlo::saturate_unit(std::pow(f, 1.2f)));
    piece.colour = with_alpha(hsv(0.48f + 0.2f * f, 0.75f, 1.0f), a);
    return piece;
}

void draw_spinner(Canvas& canvas, float t) {
    // A wider, dark track is drawn first so the coloured arc reads against any background.
    stroke_circle(canvas, kTrackRadius, rgba(0, 0, 0, 70), 0.15f);
    for (int i = 0; i < 40; ++i) {
        const ArcPiece piece = spinner_piece(i, t);
        stroke_path(canvas, ring_arc_path(piece.start, piece.end), piece.colour, 0.1f);
    }
    // At the arc's head end, 2π × 0.8 on from its tail.
    const float head = two_pi * t + 5.0265484f;
    fill_circle(canvas, kTrackRadius * std::cos(head), kTrackRadius * std::sin(head), 0.055f, kWhite);
    fill_circle(canvas, 0.0f, 0.0f, 0.035f, kWhite);
}

// A piece's hue is f − t, so the colour at piece 0 when t = 0 sits at f = 0.25, which is piece 12,
// when t = 0.25. The pattern moves toward higher angles by one turn per loop while the pieces stay
// put.
ArcPiece prism_piece(int i, float t) {
    const float f = float(i) / 48.0f;
    ArcPiece piece;
    piece.start = two_pi * f;
    // 2π / 48, plus 0.03 so that neighbours overlap.
    piece.end = piece.start + 0.1308997f + 0.03f;
    piece.colour = hsv(f - t, 0.85f, 1.0f);
    return piece;
}

void draw_prism_ring(Canvas& canvas, float t) {
    stroke_circle(canvas, kTrackRadius, rgba(0, 0, 0, 110), 0.19f);
    for (int i = 0; i < 48; ++i) {
        const ArcPiece piece = prism_piece(i, t);
        stroke_path(canvas, ring_arc_path(piece.start, piece.end), piece.colour, 0.13f);
    }
    // These two thin rings at 0.39 and 0.25 sit just outside the band's edges, 0.32 ± 0.065.
    stroke_circle(canvas, 0.39f, rgba(0xFF, 0xFF, 0xFF, 204), 0.02f);
    stroke_circle(canvas, 0.25f, rgba(0xFF, 0xFF, 0xFF, 204), 0.02f);
    fill_circle(canvas, 0.0f, 0.0f, 0.04f, kWhite);
}

// Two Gaussian bumps, each with a width of 0.06 in phase. At t = 0.12 the second term is 0.7 ×
// e^(−11.1), which is almost nothing, so the beat is about 1. At t = 0.18 the first term has
// fallen to e^(−1) ≈ 0.37.
float love_beat(float t) {
    const float first = (t - 0.12f) / 0.06f;
    const float second = (t - 0.32f) / 0.06f;
    return std::exp(-(first * first)) + 0.7f * std::exp(-(second * second));
}

void draw_love_pulse(Canvas& canvas, float t) {
    const float b = love_beat(t);
    // s ranges from 1 to 1.16. The glow's reach and strength also grow with b, and the highlight
    // dot is scaled by s so it stays in place on the heart.
    const float s = 1.0f + 0.16f * b;
    const raster::Path heart = heart_path(0.3f * s);
    glow(canvas, heart, rgba(0xFF, 0x46, 0x82), 0.04f + 0.08f * b, 0.4f + 0.6f * b);
    drop_shadow(canvas, heart, 0.02f, 0.035f, 0.8f);
    const ColorStop fill[] = {{0.0f, rgba(0xFF, 0x82, 0xAA)}, {1.0f, rgba(0xDC, 0x14, 0x50)}};
    fill_path_paint(canvas, heart, linear_shader(raster::Point{0.0f, -0.3f}, raster::Point{0.0f, 0.3f}, fill));
    stroke_path(canvas, heart, rgba(0x6E, 0x00, 0x28), 0.04f);
    fill_circle(canvas, -0.13f * s, -0.1f * s, std::max(0.045f * s, 0.001f), rgba(0xFF, 0xFF, 0xFF, 179));
}

Sparkle twinkle_sparkle(int k, float t) {
    // tw is 0 when k/3 + t is a whole number and 1 half a loop later. For example, sparkle 0 at t
    // = 0.5 is fully flared, with alpha 255.
    const float tw = 0.5f - 0.5f * std::cos(two_pi * (float(k) / 3.0f + t));
    return Sparkle{tw, morlo::round_u8(255.0f * morlo::saturate_unit(tw))};
}

void draw_twinkle(Canvas& canvas, float t) {
    for (int k = 0; k < 3; ++k) {
        const Sparkle sparkle = twinkle_sparkle(k, t);
        const float tw = sparkle.flare;
        // The 0.01 and 0.004 floors keep a fully dimmed sparkle a tiny but valid star.
        const raster::Path star = star_path(0.09f * tw + 0.01f, 0.02f * tw + 0.004f, 0.0f, 4);
        fill_path(canvas, translate_path(star, kSparkles[k].x, kSparkles[k].y),
                  rgba(0xFF, 0xFA, 0xD2, sparkle.alpha));
    }
    const float swell = 1.0f + 0.07f * std::sin(two_pi * t);
    // A fifth of a turn per loop: the five-pointed star looks the same at
    // both ends of the loop.
    const raster::Path star = star_path(0.33f * swell, 0.15f * swell, 1.2566371f * t, 5);
    glow(canvas, star, rgba(0xFF, 0xD2, 0x3C), 0.06f, 0.6f);
    drop_shadow(canvas, star, 0.02f, 0.035f, 0.7f);
    const ColorStop fill[] = {{0.0f, rgba(0xFF, 0xF0, 0x8C)}, {1.0f, rgba(0xFF, 0xAA, 0x14)}};
    fill_path_paint(canvas, star, linear_shader(raster::Point{0.0f, -0.33f}, raster::Point{0.0f, 0.33f}, fill));
    stroke_path(canvas, star, rgba(0x78, 0x46, 0x00), 0.04f);
}

}  // namespace motion

#pragma once
// Pulse Dot, Smooth Spinner, Prism Ring, Love Pulse and Twinkle Star: a
// symbol centred on the hotspot instead of the arrow, on square frames.

#include <cstdint>

#include "motion/canvas.h"
#include "motion/effects/building_blocks.h"

namespace motion {

void draw_pulse_dot(Canvas& canvas, float t);
void draw_spinner(Canvas& canvas, float t);
void draw_prism_ring(Canvas& canvas, float t);
void draw_love_pulse(Canvas& canvas, float t);
void draw_twinkle(Canvas& canvas, float t);

// Pulse Dot ring k (0 or 1): grows from radius 0.14 to 0.46, thinning and
// fading; the two are half a loop apart.
Ring pulse_dot_ring(int k, float t);

// Spinner piece i (0 … 39, tail to head) at phase t: the arc's angles in
// radians and its colour, transparent at the tail and opaque at the head.
struct ArcPiece {
    float start = 0.0f;
    float end = 0.0f;
    std::uint32_t colour = 0;
};
ArcPiece spinner_piece(int i, float t);

// Prism Ring piece i (0 … 47): fixed in place, its hue flowing round the
// ring once per loop.
ArcPiece prism_piece(int i, float t);

// Love Pulse's beat at phase t: two beats, at t = 0.12 (1) and t = 0.32
// (0.7), and nearly 0 elsewhere; the heart grows by 0.16 × beat.
float love_beat(float t);

// Twinkle sparkle k (0 … 2) at phase t: how far it has flared, 0 … 1, and
// its opacity; the three flare a third of a loop apart.
struct Sparkle {
    float flare = 0.0f;
    std::uint8_t alpha = 0;
};
Sparkle twinkle_sparkle(int k, float t);

}  // namespace motion

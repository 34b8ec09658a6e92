#pragma once
// The values every click-effect scheme works from, computed once per frame,
// and the easing curves the schemes share.

#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "clickfx/colors.h"

namespace clickfx {

struct FrameValues {
    float p = 0.0f;  // progress, never negative
    float f = 1.0f;  // the fade, 1 − p
    float e = 0.0f;  // cubic ease-out of p
    float s = 1.0f;  // the unit of widths and small sizes: side / 150
    float c = 0.0f;  // the centre is (c, c): side / 2
    float R = 0.0f;  // the reference radius, c − 4·s (71 at side 150)
    Rgb base = 0;    // the click colour
    Rgb light = 0;   // 55 % toward white
    Rgb lighter = 0; // 80 % toward white
    Rgb dark = 0;    // 40 % toward black
};

using morlo::pi;

// For a progress below 1 (a negative one counts as 0), a side and a click
// colour (its top byte ignored).
FrameValues frame_values(float progress, std::uint32_t side, Rgb color);

// 1 − (1 − t)³: 0 at 0, 1 at 1, fast at first.
inline float ease_out(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

// Rises from 0 past 1 (about 1.1) and settles at exactly 1 at t = 1.
inline float overshoot(float t) {
    const float u = t - 1.0f;
    return 1.0f + 2.7f * u * u * u + 1.7f * u * u;
}

// v held to 0 … 1; not-a-number counts as 0.
inline float clamp01(float v) { return morlo::saturate_unit(v); }

// The own progress of a staggered item with delay d and span w.
inline float stagger(float p, float d, float w) { return clamp01((p - d) / w); }

// True while a staggered item is under way (0 < q < 1).
inline bool running(float q) { return q > 0.0f && q < 1.0f; }

struct Spot {
    float x = 0.0f;
    float y = 0.0f;
};

// The point at distance d and angle a from the centre.
inline Spot polar(const FrameValues& v, float d, float a) { return {v.c + d * std::cos(a), v.c + d * std::sin(a)}; }

}  // namespace clickfx

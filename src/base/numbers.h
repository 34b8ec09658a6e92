#pragma once
// The numbers every drawing module works with: π in single precision, the
// two fractional parts, the smooth step with and without holding its input
// to 0 … 1, and the six-sector HSV colour conversion. Where two callers need
// different behaviour at the edges, each function's name says which it has.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/saturate.h"

namespace morlo {

// The nearest floats to π and its multiples; the products below are exact.
inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float two_pi = 2.0f * pi;
inline constexpr float half_pi = 0.5f * pi;
inline constexpr float quarter_pi = 0.25f * pi;

// v − ⌊v⌋: in 0 … 1 for negative v too, and 1 itself for a tiny negative v
// (1 − ε rounds up).
inline float fract_floor(float v) { return v - std::floor(v); }

// v − trunc(v): has the sign of v, so −1 … 1.
inline float fract_trunc(float v) { return v - std::trunc(v); }

// x²(3 − 2x) of x held to 0 … 1 (not-a-number counts as 0).
inline float smooth_step(float x) {
    const float c = saturate_unit(x);
    return c * c * (3.0f - 2.0f * c);
}

// x²(3 − 2x) of x as it is, for callers whose x already lies in 0 … 1.
inline float smooth_step_unclamped(float x) { return x * x * (3.0f - 2.0f * x); }

// Red, green and blue as shares of 1.
struct ColorShares {
    float r, g, b;
};

// Six-sector HSV: hue h in turns, saturation s and value v, to shares of 1.
// The caller wraps its hue into 0 … 1 and turns the shares into bytes by its
// own rule (rounded or truncated, sRGB-encoded or not), so each keeps its
// colours exactly. The sector is ⌊6h⌋ held to 0 … 5 with the fraction into
// it taken before, so a hue of exactly 1 lands at the start of the last
// sector (callers that mean red wrap it to 0 first); a hue that is not a
// number falls in the first.
inline ColorShares hsv_shares(float h, float s, float v) {
    const float sector = std::floor(6.0f * h);
    const float f = 6.0f * h - sector;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float u = v * (1.0f - s * (1.0f - f));
    switch (sector > 0.0f ? int(std::min(sector, 5.0f)) : 0) {
        case 0: return {v, u, p};
        case 1: return {q, v, p};
        case 2: return {p, v, u};
        case 3: return {p, q, v};
        case 4: return {u, p, v};
        default: return {v, p, q};
    }
}

}  // namespace morlo

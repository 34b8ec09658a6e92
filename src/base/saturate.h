#pragma once
// Saturating conversions, so that no float-to-integer conversion in the
// program is undefined: not-a-number gives 0, values beyond the target range
// give its nearest end, and in-range values are truncated toward zero (round
// first where rounding is wanted). Rounding is half away from zero throughout.

#include <cmath>
#include <cstdint>
#include <limits>

namespace morlo {

inline std::int32_t saturate_i32(double v) {
    if (std::isnan(v)) return 0;
    if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

// A float converts to double exactly, so one body serves both.
inline std::int32_t saturate_i32(float v) { return saturate_i32(double(v)); }

inline std::uint32_t saturate_u32(double v) {
    if (std::isnan(v) || v <= 0.0) return 0;
    if (v >= 4294967295.0) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(v);
}

inline std::uint32_t saturate_u32(float v) { return saturate_u32(double(v)); }

inline std::uint8_t saturate_u8(double v) {
    if (std::isnan(v) || v <= 0.0) return 0;
    if (v >= 255.0) return 255;
    return static_cast<std::uint8_t>(v);
}

inline std::uint8_t saturate_u8(float v) { return saturate_u8(double(v)); }

// round(v), halves away from zero, as a byte. Without a library call: the
// per-pixel blends round several channels of every pixel. v − trunc(v) is
// exact for any float, so the half test is too.
inline std::uint8_t round_u8(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 254.5f) return 255;
    const auto whole = static_cast<std::uint32_t>(v);
    return static_cast<std::uint8_t>(whole + (v - static_cast<float>(whole) >= 0.5f ? 1u : 0u));
}

inline std::int32_t round_i32(float v) { return saturate_i32(std::round(v)); }

inline std::uint32_t round_u32(float v) { return saturate_u32(std::round(v)); }

// v limited to lo … hi; not-a-number gives 0 (itself limited to lo … hi).
inline float saturate(float v, float lo, float hi) {
    if (std::isnan(v)) v = 0.0f;
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

inline float saturate_unit(float v) { return saturate(v, 0.0f, 1.0f); }

}  // namespace morlo

#pragma once
// The pixel hash of the built-in animations: a 32-bit key to a fraction in
// 0 … 1 (never 1). Every "random" choice of a drawing (flicker, sparks,
// embers, snow) is this hash of a key, so frames are the same on every run.
// All key arithmetic wraps modulo 2^32.

#include <cstdint>

namespace anim {

constexpr float pixel_hash(std::uint32_t v) {
    std::uint32_t u = v ^ (v >> 13);
    u *= 1274126177u;
    // At most 24 bits, so the float is exact and the quotient below 1.
    return static_cast<float>((u & 0xffffffu) ^ (u >> 16)) / 16777216.0f;
}

// The usual key of pixel (x, y) in frame i.
constexpr std::uint32_t pixel_key(std::uint32_t x, std::uint32_t y, std::uint32_t i) {
    return (x * 374761393u) ^ (y * 668265263u) ^ (i * 0x85ebca77u);
}

}  // namespace anim

#pragma once
// The hash the schemes scatter their items with: a value in [0, 1) from an
// item index and a seed word, so every click of a kind scatters its items the
// same way and any frame can be drawn on its own.

#include <cstdint>

namespace clickfx {

// The seed word of stream k: rotate-left-by-7(k · 2891336453), wrapping.
constexpr std::uint32_t stream_word(std::uint32_t k) {
    const std::uint32_t x = k * 2891336453u;
    return x << 7 | x >> 25;
}

// The streams the schemes draw from, by number.
inline constexpr std::uint32_t stream1 = stream_word(1);  // 0x2B2582D6
inline constexpr std::uint32_t stream2 = stream_word(2);  // 0x564B052C
inline constexpr std::uint32_t stream3 = stream_word(3);  // 0x81708782
inline constexpr std::uint32_t stream4 = stream_word(4);  // 0xAC960A58
inline constexpr std::uint32_t stream5 = stream_word(5);  // 0xD7BB8CAE
inline constexpr std::uint32_t stream6 = stream_word(6);  // 0x02E10F05
inline constexpr std::uint32_t stream7 = stream_word(7);  // 0x2E0691DB

// In wrapping 32-bit arithmetic; the result has 24 bits of resolution.
float rand(std::uint32_t index, std::uint32_t seed);

}  // namespace clickfx

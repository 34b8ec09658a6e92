#pragma once
// A pixel or a colour as a frame holds it: one 32-bit value with red in the
// lowest byte, then green, blue, and alpha in the highest (0xAABBGGRR read as
// a number), straight alpha. Fully transparent is 0.

#include <cstdint>

namespace draw {

constexpr std::uint32_t pixel(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16 | std::uint32_t(a) << 24;
}

constexpr std::uint8_t red(std::uint32_t p) { return std::uint8_t(p); }
constexpr std::uint8_t green(std::uint32_t p) { return std::uint8_t(p >> 8); }
constexpr std::uint8_t blue(std::uint32_t p) { return std::uint8_t(p >> 16); }
constexpr std::uint8_t alpha(std::uint32_t p) { return std::uint8_t(p >> 24); }

inline constexpr std::uint32_t transparent = 0;

}  // namespace draw

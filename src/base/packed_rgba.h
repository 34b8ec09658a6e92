#pragma once
// A pixel or colour packed in one 32-bit value: red in the lowest byte, then
// green, blue, and alpha in the highest (0xAABBGGRR read as a number),
// straight alpha. The frames of a pixel-art cursor hold their pixels so, and
// the designs pass their colours so.

#include <cstdint>

namespace morlo {

constexpr std::uint32_t rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16 | std::uint32_t(a) << 24;
}

constexpr std::uint8_t red(std::uint32_t colour) { return std::uint8_t(colour); }
constexpr std::uint8_t green(std::uint32_t colour) { return std::uint8_t(colour >> 8); }
constexpr std::uint8_t blue(std::uint32_t colour) { return std::uint8_t(colour >> 16); }
constexpr std::uint8_t alpha(std::uint32_t colour) { return std::uint8_t(colour >> 24); }

constexpr std::uint32_t with_alpha(std::uint32_t colour, std::uint8_t a) {
    return (colour & 0x00FFFFFFu) | std::uint32_t(a) << 24;
}

}  // namespace morlo

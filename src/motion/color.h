#pragma once
// Colours as designs hand them to drawing operations: one 32-bit value with
// red in the lowest byte, then green, blue and alpha in the highest
// (0xAABBGGRR read as a number), straight alpha, not premultiplied.

#include <cstdint>

#include "config/rgba.h"
#include "raster/color.h"

namespace motion {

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

constexpr std::uint32_t from_rgba(config::Rgba c) { return rgba(c.r, c.g, c.b, c.a); }
constexpr config::Rgba to_rgba(std::uint32_t colour) {
    return config::Rgba{red(colour), green(colour), blue(colour), alpha(colour)};
}

// Each channel divided by 255; the rasteriser premultiplies when it paints.
inline raster::Color raster_color(std::uint32_t colour) {
    return raster::Color::from_rgba8(red(colour), green(colour), blue(colour), alpha(colour));
}

}  // namespace motion

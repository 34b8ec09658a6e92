#pragma once
// Colours as designs hand them to drawing operations: one 32-bit value with
// red in the lowest byte, then green, blue and alpha in the highest
// (0xAABBGGRR read as a number), straight alpha, not premultiplied.

#include <cstdint>

#include "base/packed_rgba.h"
#include "config/rgba.h"
#include "raster/color.h"

namespace motion {

using morlo::alpha;
using morlo::blue;
using morlo::green;
using morlo::red;
using morlo::rgba;
using morlo::with_alpha;

constexpr std::uint32_t from_rgba(config::Rgba c) { return rgba(c.r, c.g, c.b, c.a); }
constexpr config::Rgba to_rgba(std::uint32_t colour) {
    return config::Rgba{red(colour), green(colour), blue(colour), alpha(colour)};
}

// Each channel divided by 255; the rasteriser premultiplies when it paints.
inline raster::Color raster_color(std::uint32_t colour) {
    return raster::Color::from_rgba8(red(colour), green(colour), blue(colour), alpha(colour));
}

// Red, green and blue as shares of 1.
struct ColorShares {
    float r, g, b;
};

// Six-sector HSV: hue h in turns, saturation s and value v, to shares of 1.
// The caller wraps its hue into 0 … 1 and turns the shares into bytes by its
// own rule (rounded or truncated), so each keeps its colours exactly. The
// sector is floor(6h) held to 0 … 5 with the fraction into it taken before,
// so a hue of exactly 1 lands at the start of the last sector; a hue that is
// not a number falls in the first.
ColorShares hsv_shares(float h, float s, float v);

}  // namespace motion

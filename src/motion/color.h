#pragma once
// Colours as designs hand them to drawing operations: one 32-bit value with
// red in the lowest byte, then green, blue and alpha in the highest
// (0xAABBGGRR read as a number), straight alpha, not premultiplied.

#include <cstdint>

#include "base/numbers.h"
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

constexpr config::Rgba to_rgba(std::uint32_t colour) {
    return config::Rgba{red(colour), green(colour), blue(colour), alpha(colour)};
}

// Each channel divided by 255; the rasteriser premultiplies when it paints.
inline raster::Color raster_color(std::uint32_t colour) {
    return raster::Color::from_rgba8(red(colour), green(colour), blue(colour), alpha(colour));
}

using morlo::ColorShares;
using morlo::hsv_shares;

}  // namespace motion

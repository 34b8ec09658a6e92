#pragma once

#include <cstdint>

#include "base/packed_rgba.h"

namespace config {

// A colour with straight (not premultiplied) alpha; a = 255 is opaque. In JSON
// the array [r, g, b, a].
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Rgba&) const = default;
};

// The colour as one 32-bit value, red in the lowest byte (base/packed_rgba.h):
// how frames hold their pixels and the window toolkit takes its colours.
constexpr std::uint32_t packed(Rgba c) { return morlo::rgba(c.r, c.g, c.b, c.a); }

}  // namespace config

#pragma once

#include <cstdint>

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

}  // namespace config

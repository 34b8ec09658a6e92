#pragma once
// Inside the raster module only: the prepared form of a gradient shader.

#include <array>

#include "raster/paint.h"

namespace raster {

struct Shader::Gradient {
    enum class Kind : std::uint8_t { Linear, Radial };

    // Colours at positions i / 255; lookups round to the nearest entry.
    static constexpr int kTableSize = 256;

    Kind kind = Kind::Linear;
    Point start;
    Point end;
    float start_radius = 0.0f;
    float end_radius = 0.0f;
    SpreadMode spread = SpreadMode::Pad;
    Transform transform;
    std::array<PremultipliedColor, kTableSize> table;
};

}  // namespace raster

#pragma once
// Frames hold their pixels packed (base/packed_rgba.h): red in the lowest
// byte, alpha in the highest, straight alpha. Fully transparent is 0.

#include <cstdint>

#include "base/packed_rgba.h"

namespace draw {

using morlo::alpha;
using morlo::blue;
using morlo::green;
using morlo::red;
using morlo::rgba;

inline constexpr std::uint32_t transparent = 0;

}  // namespace draw

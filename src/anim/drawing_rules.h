#pragma once
// Numbers every drawing routine of the built-in animations shares. All of
// their arithmetic is single precision, so a frame comes out byte for byte
// the same everywhere.

#include <cmath>

#include "base/numbers.h"

namespace anim {

using morlo::half_pi;
using morlo::pi;
using morlo::quarter_pi;
using morlo::two_pi;

using morlo::fract_floor;

// v modulo m brought into 0 … m (m > 0).
inline float wrap(float v, float m) {
    const float r = std::fmod(v, m);
    return r < 0.0f ? r + m : r;
}

}  // namespace anim

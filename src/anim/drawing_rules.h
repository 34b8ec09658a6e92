#pragma once
// Numbers every drawing routine of the built-in animations shares. All of
// their arithmetic is single precision; these are the float values of the
// constants, so a frame comes out byte for byte the same everywhere.

#include <cmath>

#include "base/numbers.h"

namespace anim {

inline constexpr float two_pi = 6.2831855f;
inline constexpr float pi = 3.1415927f;
inline constexpr float half_pi = 1.5707964f;
inline constexpr float quarter_pi = 0.7853982f;

using morlo::fract_floor;

// v modulo m brought into 0 … m (m > 0).
inline float wrap(float v, float m) {
    const float r = std::fmod(v, m);
    return r < 0.0f ? r + m : r;
}

}  // namespace anim

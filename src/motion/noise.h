#pragma once
// Fractal gradient noise: four octaves on an integer lattice.

#include <span>

namespace motion {

// A value in 0 … 1 for any (x, y), not-a-number and infinities included.
// Deterministic to the bit: single precision throughout, lattice corners
// hashed in wrapping 32-bit arithmetic.
float fbm_noise(float x, float y);

// out[i] = fbm_noise(x[i], y[i]), the same bits, for as many points as the
// shortest of the three holds; several points are worked side by side.
void fbm_noise_many(std::span<const float> x, std::span<const float> y, std::span<float> out);

}  // namespace motion

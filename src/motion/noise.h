#pragma once
// Fractal gradient noise: four octaves on an integer lattice.

namespace motion {

// A value in 0 … 1 for any (x, y), not-a-number and infinities included.
// Deterministic to the bit: single precision throughout, lattice corners
// hashed in wrapping 32-bit arithmetic.
float fbm_noise(float x, float y);

}  // namespace motion

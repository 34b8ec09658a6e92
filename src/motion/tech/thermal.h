#pragma once
// The thermal-camera palette of the Thermal Vision design, open to the tests.

#include <cstdint>

namespace tech {

// The ironbow colour (0xAABBGGRR) of a heat x, 0 cold to 1 white-hot; x is
// clamped into 0 … 1.
std::uint32_t thermal_palette(float x);

}  // namespace tech

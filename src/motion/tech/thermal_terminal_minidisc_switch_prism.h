#pragma once
// The path pieces of Minidisc and Mechanical Switch, and the thermal-camera
// palette of Thermal Vision, open to the tests.

#include <cstdint>

#include "raster/path.h"

namespace tech {

// The open letter D printed on the Minidisc shutter.
raster::Path letter_d_path();

// An open zigzag of n coils between heights y0 and y1, 0.14 wide about x:
// 2n segments, starting at the left.
raster::Path spring_path(float x, float y0, float y1, int n);

// The cross-shaped switch stem, its top bar 0.18 below y.
raster::Path switch_stem_path(float x, float y);

// The ironbow colour (0xAABBGGRR) of a heat x, 0 cold to 1 white-hot; x is
// clamped into 0 … 1.
std::uint32_t thermal_palette(float x);

}  // namespace tech

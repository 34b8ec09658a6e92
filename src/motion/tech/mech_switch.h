#pragma once
// The path pieces of the Mechanical Switch design, open to the tests.

#include "raster/path.h"

namespace tech {

// An open zigzag of n coils between heights y0 and y1, 0.14 wide about x:
// 2n segments, starting at the left.
raster::Path spring_path(float x, float y0, float y1, int n);

// The cross-shaped switch stem, its top bar 0.18 below y.
raster::Path switch_stem_path(float x, float y);

}  // namespace tech

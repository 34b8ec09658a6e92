#pragma once
// The Rocket's flame outline, shared by its two flame layers.

#include "raster/path.h"

namespace sig {

// Closed flame of half-width w and length len hanging below the nozzle line
// y = 0.76: two cubic sides meeting in a point on the axis at 0.76 + len.
raster::Path rocket_flame_path(float w, float len);

}  // namespace sig

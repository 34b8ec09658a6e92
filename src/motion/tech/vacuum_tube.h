#pragma once
// The heater of the Vacuum Tube design, which its tests see on its own.

#include "raster/path.h"

namespace tech {

// The Vacuum Tube heater: an open zigzag between x = 0.12 and x = 0.2, rising
// from y = 0.66 to y = 0.32.
raster::Path filament_path();

}  // namespace tech

#pragma once
// The coolant loop of the Liquid Cooling design, which its tests see on its
// own.

#include "raster/path.h"

namespace tech {

// The Liquid Cooling tube: open, from high on the left edge down to the
// bottom, across to the tail notch and back up to just under the tip.
raster::Path coolant_loop_path();

}  // namespace tech

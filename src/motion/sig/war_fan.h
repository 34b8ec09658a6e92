#pragma once
// War Fan: the folding fan hinged near the cursor's lower end. The drawing
// function is declared in designs.h; these are the pieces of its geometry
// and timing that the drawing shares with its tests.

#include "raster/transform.h"

namespace sig {

// The fan's spread in radians at phase t: 58° closed, 102° fully open.
float war_fan_spread(float t);
// The rim end of rib i (0 … 10) for a spread in radians; rib 0 ends at the
// hotspot whatever the spread.
raster::Point war_fan_rim(float spread, int i);
// The centre of the emblem disc for a spread in radians.
raster::Point war_fan_emblem_centre(float spread);

}  // namespace sig

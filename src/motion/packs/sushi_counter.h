#pragma once
// The helpers only the Sushi Counter designs use, in pen units (y down).

#include "motion/pen.h"
#include "raster/path.h"
#include "raster/transform.h"

namespace packs {

// One red-lacquered chopstick 1.15 long: its thin end (0.011 from the axis
// on either side, 0.03 at the thick end) at `tip`, pointing along the unit
// vector `direction`; black tip, two gold rings and a gold rosette.
void draw_chopstick(const motion::Pen& pen, raster::Point tip, raster::Point direction);

// The salmon slice of Salmon Nigiri, its upper end at (0, 0), about 0.31
// wide and 1.02 long.
raster::Path nigiri_slice_path();

// One pale fat stripe across the slice near height y, meant to be stroked.
raster::Path fat_stripe_path(float y);

}  // namespace packs

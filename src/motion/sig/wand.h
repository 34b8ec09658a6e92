#pragma once
// The gold band of "Magic Wand", kept apart so that the wand's own drawing
// stays a list of layers.

#include "motion/pen.h"
#include "raster/path.h"

namespace sig {

// One gold band across the stick: the rectangle (−0.045, y0)–(0.045, y1)
// shaded left to right, clipped to the stick. Needs y0 < y1.
void wand_gold_band(const raster::Path& stick, const motion::Pen& pen, float y0, float y1);

}  // namespace sig

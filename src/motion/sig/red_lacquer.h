#pragma once
// The pieces of the Red Lacquer design: a tier outline, a lacquered piece and
// the studded bar that joins two pieces. Design units in the object's own
// frame (point up at the hotspot, stacked down +y).

#include "motion/pen.h"
#include "raster/path.h"

namespace sig {

// A tier whose top edge has half-width a at height b and whose bottom edge
// half-width c at height d. The top edge bows up and the bottom edge down by
// 0.04; each side runs straight to 0.9 c and flares out over the last 0.05.
raster::Path lacquer_tier_path(float a, float b, float c, float d);

// One lacquered piece of half-width w spanning heights top … bottom: shadow,
// red lacquer, an inner dark rim, a soft highlight down the left and an
// outline.
void lacquer_piece(const motion::Pen& pen, const raster::Path& path, float w, float top, float bottom);

// The near-black connector centred at height y: a rod reaching L up, a bar
// of half-width w with rounded ends, a highlight strip and a stud at each end.
void lacquer_studded_bar(const motion::Pen& pen, float y, float L, float w);

}  // namespace sig

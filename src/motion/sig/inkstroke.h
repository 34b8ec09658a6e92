#pragma once
// Inkstroke: the arrow painted as one calligraphy brush stroke. The drawing
// function is declared in designs.h; these are the pieces of its geometry
// and timing that the drawing shares with its tests.

#include "raster/path.h"

namespace sig {

// The outline the brush follows: the arrow polygon with sharp corners.
inline constexpr float inkstroke_perimeter = 3.0924153f;

// The brush's radius at arc position s (0 … 1 round the outline).
float inkstroke_brush_radius(float s);
// The brush samples taken along edge e (0 … 6, the last closing back to
// the tip): one every 0.006 design units or less.
int inkstroke_edge_samples(int edge);
// The union of all brush circles: one closed circle contour per sample.
raster::Path inkstroke_brush_path();
// How far the brush flicks reach at phase t, 0.55 … 1 of their length.
float inkstroke_flick_reach(float t);

}  // namespace sig

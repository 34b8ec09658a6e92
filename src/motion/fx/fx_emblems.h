#pragma once
// Shapes of the emblems (draw_emblem in fx_parts.h), the small animated
// badge painted over the fill at the form's anchor.
#include <array>

#include "raster/transform.h"

namespace fx {

// The Sigil's triangle: radius 0.72 s about (x, y), first point straight up
// at t = 0, turning a third of a turn backwards over one loop.
std::array<raster::Point, 3> triangle_points(float t, float x, float y, float s);

// Openness of a blinking eye: 0 at t = c, 1 once |t − c| ≥ w.
float blink_weight(float t, float c, float w);

}  // namespace fx

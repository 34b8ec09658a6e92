#pragma once
// War Fan and Sashimono: the folding fan hinged near the cursor's lower end
// and the leaning back-banner. The drawing functions are declared in
// designs.h; these are the pieces of their geometry and timing that the
// drawings share with their tests.

#include <cstdint>
#include <vector>

#include "raster/transform.h"

namespace sig {

// The values i·length/n for i = first … last (both included), in order.
std::vector<float> spaced_values(int first, int last, float length, int n);

// The fan's spread in radians at phase t: 58° closed, 102° fully open.
float war_fan_spread(float t);
// The rim end of rib i (0 … 10) for a spread in radians; rib 0 ends at the
// hotspot whatever the spread.
raster::Point war_fan_rim(float spread, int i);
// The centre of the emblem disc for a spread in radians.
raster::Point war_fan_emblem_centre(float spread);

// The banner's top and bottom edges at banner position x (0 at the pole,
// 0.56 at the free end), in the banner's own frame before the design's
// offset of 0.02 from the pole.
float sashimono_top(float x, float t);
float sashimono_bottom(float x, float t);
// The solid colour (0xAABBGGRR) of cloth strip c (0 … 15) at phase t.
std::uint32_t sashimono_strip_colour(int c, float t);
// The strength of the finial's glint, 0 outside t 0.5 … 0.72.
float sashimono_glint(float t);

}  // namespace sig

#pragma once
// Sashimono: the leaning back-banner on its pole. The drawing function is
// declared in designs.h; these are the pieces of its geometry and timing
// that the drawing shares with its tests.

#include <cstdint>
#include <vector>

namespace sig {

// The values i·length/n for i = first … last (both included), in order.
std::vector<float> spaced_values(int first, int last, float length, int n);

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

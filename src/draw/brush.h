#pragma once
// The soft brush of Drawing mode.

#include <cstdint>
#include <span>

#include "raster/transform.h"

namespace draw {

// Draws one whole stroke through the points (cell units) with round caps and
// joins, `size` cells wide: a disc when every point is the first. The stroke
// is filled once, so a see-through colour does not darken where it crosses
// itself. Erasing removes what the stroke covers; mirror repeats it across
// the vertical centre line.
void brush_stroke(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h,
                  std::span<const raster::Point> points, float size, std::uint32_t colour, bool erase, bool mirror,
                  bool anti_alias);

}  // namespace draw

#pragma once
// The dot grid of the Dot Matrix design and the print head's choice of dots,
// which its tests read back.

#include <cstdint>
#include <span>
#include <vector>

#include "raster/path.h"

namespace tech {

// Dot Matrix grid centres (0.02 + 0.05c, 0.04 + 0.05r), rows 0 … 20, for
// columns first … last − 1, column by column.
std::vector<raster::Point> dot_grid_points(std::uint32_t first_column, std::uint32_t last_column);

// The points whose x + y lies strictly less than 0.08 from a, in order.
std::vector<raster::Point> dots_on_diagonal(std::span<const raster::Point> points, float a);

}  // namespace tech

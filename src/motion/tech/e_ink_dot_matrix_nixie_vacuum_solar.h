#pragma once
// The small path helpers of the E-Ink, Dot Matrix, Nixie Tube, Vacuum Tube
// and Solar Array designs, and the timings tests read back.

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

// One end-to-end pair of a seven-segment digit.
struct Segment {
    raster::Point from;
    raster::Point to;
};

// The Nixie Tube's seven segments: top, upper right, lower right, bottom,
// lower left, upper left, middle.
extern const Segment nixie_segments[7];

// One open two-point path per index, in the order given; every index lies
// inside `table`.
std::vector<raster::Path> segment_paths(std::span<const std::uint8_t> indices, std::span<const Segment> table);

// The lit segments of digit 0 … 9, in drawing order.
std::span<const std::uint8_t> nixie_digit_segments(std::uint32_t digit);

// The digit the tube shows at phase t: each of 0 … 9 for a tenth of the loop.
std::uint32_t nixie_digit(float t);

// The Vacuum Tube heater: an open zigzag between x = 0.12 and x = 0.2, rising
// from y = 0.66 to y = 0.32.
raster::Path filament_path();

}  // namespace tech

#pragma once
// The seven-segment digits of the Nixie Tube design, which its tests read
// back.

#include <cstdint>
#include <span>
#include <vector>

#include "raster/path.h"

namespace tech {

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

}  // namespace tech

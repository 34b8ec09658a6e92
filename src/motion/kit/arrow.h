#pragma once
// The cursor arrow every arrow design is painted on: the seven-point polygon
// (the built-in effects and the composer's arrow form use it plain) and the
// rounded silhouette of the hand-drawn designs, with the per-thread override
// through which the cursor-set builder swaps the arrow for a square that
// covers the whole canvas.

#include <array>
#include <optional>

#include "raster/path.h"
#include "raster/transform.h"

namespace sig {

// Design units, tip (the hotspot) first; the polygon spans 0 … 0.6 in x and
// 0 … 1 in y.
inline constexpr std::array<raster::Point, 7> arrow_polygon{{
    {0.0f, 0.0f},      // tip
    {0.0f, 0.84f},     // bottom of the straight left edge
    {0.2f, 0.665f},    // inner corner where the tail leaves the left side
    {0.335f, 1.0f},    // lower left end of the tail
    {0.47f, 0.945f},   // lower right end of the tail
    {0.335f, 0.62f},   // inner corner where the tail meets the right wing
    {0.6f, 0.62f},     // end of the right wing; the closing edge runs to the tip
}};

// The rounding of each corner of the silhouette: the tip stays sharp and the
// two inner corners are cut far less than the outer ones.
inline constexpr std::array<float, 7> arrow_corner_radii{0.0f, 0.045f, 0.02f, 0.045f, 0.045f, 0.02f, 0.045f};

// The rounded silhouette, or a copy of this thread's override when one is
// set. Built anew on every call.
raster::Path arrow_path();

// Puts the square (−3, −3)–(3, 3) in this thread's override slot, replacing
// whatever was there. Only the cursor-set builder calls it, right before one
// design draw, and clears it right after.
void override_arrow_with_square();
void clear_arrow_override();

// A copy of this thread's override path; nothing when the slot is empty.
std::optional<raster::Path> arrow_override();

}  // namespace sig

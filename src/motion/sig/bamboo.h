#pragma once
// The leaf helpers of the Bamboo design: a lens-shaped leaf and the swaying
// twig of leaves built from a table.

#include <span>
#include <vector>

#include "raster/path.h"
#include "raster/transform.h"

namespace sig {

// One leaf of a twig: rest angle in degrees (growing clockwise on screen),
// length and the control offset that sets its width, in design units.
struct Leaf {
    float angle = 0.0f;
    float length = 0.0f;
    float half_width = 0.0f;
};

// Closed lens from (0, 0) to (length, 0) along +x, its two sides quadratic
// curves with control points (0.45 length, ∓w): widest, w / 2, at 0.475 of
// its length.
raster::Path leaf_path(float length, float half_width);

// One path per leaf, in order. Leaf i takes the index k = first_index + i:
// turned about its root by its rest angle plus
// 9 sin(1.1 k + 2πt) + 4 sin(4πt + k) degrees, then moved to the stem point.
std::vector<raster::Path> bamboo_leaves(std::span<const Leaf> leaves, int first_index, float t, raster::Point stem);

}  // namespace sig

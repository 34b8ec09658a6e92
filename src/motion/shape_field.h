#pragma once
// Per-pixel coverage of a silhouette on a frame's grid and each pixel's
// distance to the silhouette's edge, inside or outside, for effects that
// paint in and around a shape.

#include <cstdint>
#include <span>
#include <vector>

#include "motion/canvas.h"
#include "raster/path.h"
#include "raster/transform.h"

namespace motion {

// Arrays in row order, width × height entries. A pixel is inside when its
// coverage is above 0.5. Distances are between pixel positions on the grid,
// divided by the scale: design units.
struct ShapeField {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Pixel (x, y) is the design point (x / scale − origin.x, y / scale − origin.y).
    float scale = 1.0f;
    raster::Point origin;
    std::vector<float> coverage;  // 0 … 1, anti-aliased
    std::vector<float> outside_distance;  // to the nearest inside pixel; 0 inside
    std::vector<float> inside_distance;  // to the nearest outside pixel; 0 outside
    // One design point per inside pixel with an outside pixel directly left,
    // right, above or below it, in row order.
    std::vector<raster::Point> edge_points;
};

// The field of the path filled (non-zero, anti-aliased) through the canvas
// mapping. The canvas lends its size, origin and scale; nothing is drawn on
// it. Without a silhouette every outside distance is about 1e10 / scale;
// the canvas border does not count as outside.
ShapeField shape_field(const Canvas& canvas, const raster::Path& path);

// The path's coverage of every pixel as a byte, 255 for a whole pixel, in
// row order: the path filled (non-zero, anti-aliased) through the canvas
// mapping, as every fill on the canvas is. shape_field's coverage is these
// bytes / 255; for effects that need no more of the field.
std::vector<std::uint8_t> cover_bytes(const Canvas& canvas, const raster::Path& path);

// Whether shape_field counts a pixel of this coverage byte as inside:
// coverage above 0.5.
inline bool inside_cover(std::uint8_t cover) { return float(cover) / 255.0f > 0.5f; }

// The design points of the inside pixels whose inside distance × scale is at
// most 1.01: those with an outside pixel beside them, not only diagonally.
std::vector<raster::Point> edge_points(std::span<const std::uint8_t> inside, std::span<const float> inside_distance,
                                       std::uint32_t width, float scale, raster::Point origin);

}  // namespace motion

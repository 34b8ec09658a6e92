#include "motion/kit/arrow.h"

#include <cmath>
#include <utility>

namespace sig {

namespace {

// Whether the calling thread's arrow is the square: false on every thread
// until the cursor-set builder sets it. A plain flag, not the path itself: a
// per-thread object with a destructor crashes at thread exit on mingw-w64.
thread_local bool square_override = false;

raster::Path override_square() {
    raster::Path square;
    square.move_to(-3.0f, -3.0f);
    square.line_to(3.0f, -3.0f);
    square.line_to(3.0f, 3.0f);
    square.line_to(-3.0f, 3.0f);
    square.close();
    return square;
}

// The point r away from `corner` on the way to `toward`.
raster::Point cut(raster::Point corner, raster::Point toward, float r) {
    const float dx = toward.x - corner.x;
    const float dy = toward.y - corner.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    return raster::Point{corner.x + r * dx / length, corner.y + r * dy / length};
}

raster::Path rounded_arrow() {
    raster::Path path;
    path.move_to(arrow_polygon[0].x, arrow_polygon[0].y);
    for (std::size_t k = 1; k < arrow_polygon.size(); ++k) {
        const raster::Point corner = arrow_polygon[k];
        const raster::Point previous = arrow_polygon[k - 1];
        const raster::Point next = arrow_polygon[(k + 1) % arrow_polygon.size()];
        const float r = arrow_corner_radii[k];
        const raster::Point in = cut(corner, previous, r);
        const raster::Point out = cut(corner, next, r);
        path.line_to(in.x, in.y);
        path.quad_to(corner.x, corner.y, out.x, out.y);
    }
    path.close();
    return path;
}

}  // namespace

raster::Path arrow_path() {
    if (std::optional<raster::Path> square = arrow_override()) return std::move(*square);
    return rounded_arrow();
}

void override_arrow_with_square() { square_override = true; }

void clear_arrow_override() { square_override = false; }

std::optional<raster::Path> arrow_override() {
    if (!square_override) return std::nullopt;
    return override_square();
}

}  // namespace sig

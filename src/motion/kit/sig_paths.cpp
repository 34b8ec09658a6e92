/*
 * Path builders for the sig designs: a polygon with every corner rounded by one shared radius, an
 * open two-cubic hook about height y, and a 28-step arc. Each corner's entry and exit points come
 * from cut_toward.
 */
#include "motion/kit/sig_paths.h"

#include <algorithm>
#include <cmath>

namespace sig {

namespace {

// p moved toward q by r, but at most half the way.
raster::Point cut_toward(raster::Point p, raster::Point q, float r) {
    const float dx = q.x - p.x;
    const float dy = q.y - p.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Capped at half the edge, so the cuts made from the two corners of an edge never cross.
    // Example: radius 0.05 on an edge 0.08 long gives 0.625, which is held to 0.5, the midpoint.
    const float share = std::min(r / std::max(length, 0.000001f), 0.5f);
    return raster::Point{p.x + dx * share, p.y + dy * share};
}

}  // namespace

raster::Path rounded_polygon_path(std::span<const raster::Point> points, float radius) {
    raster::Path path;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const raster::Point p = points[i];
        const raster::Point entry = cut_toward(p, points[(i + n - 1) % n], radius);
        const raster::Point exit = cut_toward(p, points[(i + 1) % n], radius);
        if (i == 0) {
            path.move_to(entry.x, entry.y);
        } else {
            path.line_to(entry.x, entry.y);
        }
        path.quad_to(p.x, p.y, exit.x, exit.y);
    }
    path.close();
    return path;
}

raster::Path help_hook_path(float y) {
    raster::Path path;
    path.move_to(-0.055f, y - 0.045f);
    path.cubic_to(-0.055f, y - 0.115f, 0.06f, y - 0.115f, 0.06f, y - 0.045f);
    // The first cubic arches between (−0.055, y − 0.045) and (0.06, y − 0.045). This one falls
    // from there to (0, y + 0.035) and leaves the path open.
    path.cubic_to(0.06f, y, 0.0f, y, 0.0f, y + 0.035f);
    return path;
}

raster::Path arc_path28(float cx, float cy, float radius, float start_angle, float end_angle) {
    raster::Path path;
    for (int i = 0; i <= 28; ++i) {
        // i runs from 0 to 28, giving 29 points; for an arc from 0 to π/2 each step is π/56.
        const float angle = float(i) * (end_angle - start_angle) / 28.0f + start_angle;
        const float x = cx + radius * std::cos(angle);
        const float y = cy + radius * std::sin(angle);
        if (i == 0) {
            path.move_to(x, y);
        } else {
            path.line_to(x, y);
        }
    }
    return path;
}

}  // namespace sig

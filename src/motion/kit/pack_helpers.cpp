/*
 * Path builders and light-band fills shared by the pack designs, plus a seeded hash.
 * rounded_corner_polygon_path places each corner's cut points through corner_cut and toward. Both
 * bands build a three-stop fade with band_stops and fill it only where it overlaps the body,
 * through fill_shader_clipped. The two bands differ only in their shape and in the direction of
 * their gradient.
 */
#include "motion/kit/pack_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "motion/gradient.h"
#include "motion/kit/drawing_terms.h"
#include "motion/paths.h"

namespace packs {

namespace {

// Cut fraction on an edge of length hypot(d): never past its midpoint.
float corner_cut(float radius, raster::Point from, raster::Point to) {
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    // The 1e-6 floor keeps a zero-length edge from dividing by zero. Example: radius 0.05 on an
    // edge 0.2 long gives 0.25; on an edge 0.06 long, 0.83 is capped to 0.5.
    return std::min(radius / std::max(length, 1e-6f), 0.5f);
}

raster::Point toward(raster::Point from, raster::Point to, float f) {
    return {from.x + f * (to.x - from.x), from.y + f * (to.y - from.y)};
}

// The three stops of both bands: clear, the colour, clear, in its own RGB.
void band_stops(std::uint32_t colour, motion::ColorStop (&stops)[3]) {
    // Zeroes the alpha byte of 0xAABBGGRR, so the clear ends keep the colour's own RGB.
    const std::uint32_t clear = colour & 0x00FFFFFFu;
    stops[0] = {0.0f, clear};
    stops[1] = {0.5f, colour};
    stops[2] = {1.0f, clear};
}

}  // namespace

raster::Path polyline_path(std::span<const raster::Point> points) {
    raster::Path path;
    // With no points the path is empty; with one point it holds only a move.
    if (points.empty()) return path;
    path.move_to(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) path.line_to(points[i].x, points[i].y);
    return path;
}

raster::Path segment(raster::Point a, raster::Point b) {
    const raster::Point points[] = {a, b};
    return polyline_path(points);
}

raster::Path rounded_corner_polygon_path(std::span<const raster::Point> points, std::span<const float> radii) {
    raster::Path path;
    const std::size_t n = points.size();
    // Returns an empty path when there are no points or fewer radii than points.
    if (n == 0 || radii.size() < n) return path;
    for (std::size_t i = 0; i < n; ++i) {
        const raster::Point corner = points[i];
        const raster::Point previous = points[(i + n - 1) % n];
        const raster::Point next = points[(i + 1) % n];
        const raster::Point in = toward(corner, previous, corner_cut(radii[i], corner, previous));
        const raster::Point out = toward(corner, next, corner_cut(radii[i], corner, next));
        if (i == 0) {
            path.move_to(in.x, in.y);
        } else {
            path.line_to(in.x, in.y);
        }
        path.quad_to(corner.x, corner.y, out.x, out.y);
    }
    // Closing draws the straight stretch from the last corner's exit back to corner 0's entry,
    // where the path began.
    path.close();
    return path;
}

void sheen_band(const motion::Pen& pen, const raster::Path& body, float p, float w, std::uint32_t colour) {
    // The four corners have x + y equal to lo, hi, hi and lo, so the fill is the strip lo ≤ x + y
    // ≤ hi. The gradient's end points lie on the two edges of that strip, along (1, 1). Example: p
    // = 0.5 and w = 0.2 give 0.4 to 0.6, and the point (0.5, 0) sits mid-band at full colour.
    const float lo = p - w / 2.0f;
    const float hi = p + w / 2.0f;
    // Reaches 2 units above and below the tip: past the end of any design.
    const raster::Point corners[] = {{lo + 2.0f, -2.0f}, {hi + 2.0f, -2.0f}, {hi - 2.0f, 2.0f}, {lo - 2.0f, 2.0f}};
    motion::ColorStop stops[3];
    band_stops(colour, stops);
    // A band of no width refuses its gradient and falls back to the clear
    // first stop: nothing shows.
    pen.fill_shader_clipped(body, motion::polygon_path(corners),
                            motion::linear_shader({lo / 2.0f, lo / 2.0f}, {hi / 2.0f, hi / 2.0f}, stops));
}

void horizontal_band(const motion::Pen& pen, const raster::Path& body, float y, float h, std::uint32_t colour) {
    const raster::Point corners[] = {{-2.0f, y - h}, {2.0f, y - h}, {2.0f, y + h}, {-2.0f, y + h}};
    motion::ColorStop stops[3];
    band_stops(colour, stops);
    // The gradient runs from y − h to y + h, so the middle stop lands on y. With h = 0 the two
    // points coincide and the clear fallback shows.
    pen.fill_shader_clipped(body, motion::polygon_path(corners),
                            motion::linear_shader({0.0f, y - h}, {0.0f, y + h}, stops));
}

float hash_unit(std::uint32_t n) {
    std::uint32_t h = n ^ 0x85EBCA6Bu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // Unsigned multiplication wraps modulo 2^32 for any seed. Keeping the low 16 bits means 0 and
    // 65535 map to exactly 0 and 1.
    return float(h & 0xFFFFu) / 65535.0f;
}

}  // namespace packs

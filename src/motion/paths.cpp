/*
 * Builds the shared shapes in design units: polygons and stars closed through their corners, a
 * heart of four cubics, an open arc, and moved or turned copies of a path. star_path hands its
 * corners to polygon_path. translate_path and rotate_path run their transforms through map_steps,
 * which applies them one at a time and gives an empty path as soon as any step fails.
 */
#include "motion/paths.h"

#include <cmath>
#include <vector>

namespace motion {

namespace {

// Each step on its own, so every point sees exactly the arithmetic of the
// step (a combined matrix would round differently).
raster::Path map_steps(const raster::Path& path, std::span<const raster::Transform> steps) {
    raster::Path out = path;
    for (const raster::Transform& step : steps) {
        auto mapped = out.transform(step);
        // A failed step discards the whole path, not just that step.
        if (!mapped) return raster::Path{};
        out = std::move(mapped).value();
    }
    return out;
}

}  // namespace

raster::Path polygon_path(std::span<const raster::Point> points) {
    raster::Path path;
    // With no points there is no move_to; one point gives a move and a close.
    if (points.empty()) return path;
    path.move_to(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) path.line_to(points[i].x, points[i].y);
    path.close();
    return path;
}

raster::Path star_path(float outer, float inner, float rotation, std::uint32_t points) {
    std::vector<raster::Point> corners;
    corners.reserve(std::size_t(points) * 2);
    const float start = rotation - half_pi;
    // 2n corners π/n apart, starting straight up, with outer radii on even i; 5 points give 10
    // corners 36° apart. Zero points give an empty path.
    for (std::uint32_t i = 0; i < 2 * points; ++i) {
        const float angle = start + float(i) * pi / float(points);
        const float radius = i % 2 == 0 ? outer : inner;
        corners.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    return polygon_path(corners);
}

raster::Path heart_path(float s) {
    raster::Path path;
    path.move_to(0.0f, 0.9f * s);
    path.cubic_to(-0.55f * s, 0.5f * s, -s, 0.15f * s, -s, -0.3f * s);
    path.cubic_to(-s, -0.75f * s, -0.45f * s, -0.95f * s, 0.0f, -0.5f * s);
    path.cubic_to(0.45f * s, -0.95f * s, s, -0.75f * s, s, -0.3f * s);
    path.cubic_to(s, 0.15f * s, 0.55f * s, 0.5f * s, 0.0f, 0.9f * s);
    path.close();
    return path;
}

raster::Path translate_path(const raster::Path& path, float dx, float dy) {
    const raster::Transform step = raster::Transform::from_translate(dx, dy);
    return map_steps(path, std::span(&step, 1));
}

raster::Path rotate_path(const raster::Path& path, float degrees, float cx, float cy) {
    const float radians = degrees * 0.017453292f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // map_steps applies these in order: move the centre to the origin, turn about the origin, move
    // back.
    const raster::Transform steps[] = {
        raster::Transform::from_translate(-cx, -cy),
        raster::Transform::from_matrix(c, -s, s, c, 0.0f, 0.0f),
        raster::Transform::from_translate(cx, cy),
    };
    return map_steps(path, steps);
}

raster::Path ring_arc_path(float start_angle, float end_angle) {
    raster::Path path;
    for (int i = 0; i <= 6; ++i) {
        // Six equal steps from start_angle to end_angle; equal angles put all seven points on one
        // spot.
        const float angle = float(i) * (end_angle - start_angle) / 6.0f + start_angle;
        const float x = 0.32f * std::cos(angle);
        const float y = 0.32f * std::sin(angle);
        if (i == 0) {
            path.move_to(x, y);
        } else {
            path.line_to(x, y);
        }
    }
    return path;
}

}  // namespace motion

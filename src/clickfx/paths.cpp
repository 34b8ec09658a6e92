/*
 * Builds the raster paths the click effects draw: arcs and closed rings sampled at angles around a
 * centre, and fixed unit shapes placed by an affine transform. Polygons, stars and splats share
 * closed_ring, which asks a point callback for each index and joins the points into one closed
 * contour. Ellipses and hearts go through transform_path, which can refuse the geometry, so only
 * those builders return MaybePath.
 */
#include "clickfx/paths.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "clickfx/frame_values.h"
#include "clickfx/hash.h"

namespace clickfx {
namespace {

// A closed path through the points (x + r_i·cos a_i, y + r_i·sin a_i).
template <class PointAt>
raster::Path closed_ring(int count, PointAt point_at) {
    raster::Path path;
    for (int i = 0; i < count; ++i) {
        // With count ≤ 0 the loop adds no point and only close() is called.
        const auto [px, py] = point_at(i);
        if (i == 0) path.move_to(px, py);
        else path.line_to(px, py);
    }
    path.close();
    return path;
}

}  // namespace

raster::Path arc_path(float x, float y, float r, float a0, float a1) {
    raster::Path path;
    // 29 samples make 28 equal angle steps; a0 = 0, a1 = π gives steps of π/28. The path is left
    // open.
    for (int k = 0; k <= 28; ++k) {
        const float a = a0 + float(k) * (a1 - a0) / 28.0f;
        const float px = x + r * std::cos(a), py = y + r * std::sin(a);
        if (k == 0) path.move_to(px, py);
        else path.line_to(px, py);
    }
    return path;
}

MaybePath ellipse_path(float x, float y, float w, float h) { return transform_path(unit_oval(), x, y, w, h, 0.0f); }

raster::Path polygon_path(float x, float y, float r, int n, float theta) {
    return closed_ring(n, [&](int i) {
        // Corners sit 2π/n apart. For n = 4, θ = 0 the angles are −π/2, 0, π/2, π: top (y down),
        // right, bottom, left, a diamond, which is what diamond() scales.
        const float a = theta - pi / 2.0f + float(i) * 2.0f * pi / float(n);
        return std::pair{x + r * std::cos(a), y + r * std::sin(a)};
    });
}

raster::Path star_path(float x, float y, float r1, float r2, int n, float theta) {
    return closed_ring(2 * n, [&](int i) {
        // Points sit π/n apart, alternating r1 at even i and r2 at odd i, so r1 > r2 makes r1 the
        // tips.
        const float a = float(i) * 2.0f * pi / float(2 * n) + theta - pi / 2.0f;
        const float r = i % 2 == 0 ? r1 : r2;
        return std::pair{x + r * std::cos(a), y + r * std::sin(a)};
    });
}

MaybePath heart_path(float x, float y, float size, float theta) {
    return transform_path(unit_heart(), x, y, size, size, theta);
}

MaybePath transform_path(const raster::Path& path, float x, float y, float sx, float sy, float theta) {
    // The negated comparisons also reject a not-a-number scale.
    if (!(std::fabs(sx) >= 0.01f) || !(std::fabs(sy) >= 0.01f)) return std::nullopt;
    const float cos_t = std::cos(theta), sin_t = std::sin(theta);
    // The entries are the rotation by θ times diag(sx, sy), so each point is scaled first and
    // turned second, with (x, y) as the translation.
    auto moved = path.transform(raster::Transform::from_matrix(cos_t * sx, -sin_t * sy, sin_t * sx, cos_t * sy, x, y));
    if (!moved) return std::nullopt;
    return std::move(*moved);
}

raster::Path splat_path(float x, float y, float r1, float r2, int n, std::uint32_t k) {
    // Two words from consecutive stream positions, one for angle jitter and one for radius
    // scatter, so the same k always yields the same blob.
    const std::uint32_t jitter = stream_word(k), reach = stream_word(k + 1);
    return closed_ring(2 * n, [&](int i) {
        const auto index = std::uint32_t(i);
        const float a = 2.0f * pi * (float(i) + 0.5f * (rand(index, jitter) - 0.5f)) / float(2 * n);
        const float r = i % 2 == 0 ? r1 * (0.72f + 0.38f * rand(index, reach)) : r2;
        return std::pair{x + r * std::cos(a), y + r * std::sin(a)};
    });
}

raster::Path unit_square() {
    raster::Path path;
    path.move_to(-0.5f, -0.5f);
    path.line_to(0.5f, -0.5f);
    path.line_to(0.5f, 0.5f);
    path.line_to(-0.5f, 0.5f);
    path.close();
    return path;
}

raster::Path unit_oval() {
    raster::Path path;
    (void)path.push_oval(-0.5f, -0.5f, 1.0f, 1.0f);
    return path;
}

raster::Path unit_heart() {
    raster::Path path;
    // The curves start at the tip (0, 0.5), the bottom since y grows downward, and the two lobes
    // meet at (0, −0.28).
    path.move_to(0.0f, 0.5f);
    path.cubic_to(-0.2f, 0.35f, -0.5f, 0.1f, -0.5f, -0.15f);
    path.cubic_to(-0.5f, -0.45f, -0.15f, -0.55f, 0.0f, -0.28f);
    path.cubic_to(0.15f, -0.55f, 0.5f, -0.45f, 0.5f, -0.15f);
    path.cubic_to(0.5f, 0.1f, 0.2f, 0.35f, 0.0f, 0.5f);
    path.close();
    return path;
}

}  // namespace clickfx

/*
 * Rasterises a path on a canvas's pixel grid and measures, per pixel, its distance to the shape's
 * other side. cover_bytes gives the coverage bytes. shape_field splits pixels into inside and
 * outside, runs a distance transform each way, and turns the results into design units.
 * edge_points then picks the inside pixels lying on the boundary.
 */
#include "motion/shape_field.h"

#include <cmath>
#include <utility>

#include "motion/distance_transform.h"
#include "raster/mask.h"

namespace motion {

std::vector<raster::Point> edge_points(std::span<const std::uint8_t> inside, std::span<const float> inside_distance,
                                       std::uint32_t width, float scale, raster::Point origin) {
    std::vector<raster::Point> points;
    if (width == 0) return points;
    const std::size_t n = std::min(inside.size(), inside_distance.size());
    for (std::size_t i = 0; i < n; ++i) {
        // A boundary pixel is inside and within about one pixel of the outside; 1.01 absorbs
        // rounding, and the negated test also skips NaN.
        if (inside[i] == 0 || !(inside_distance[i] * scale <= 1.01f)) continue;
        // Column i % width and row i / width, divided by scale, minus the origin; at width 4 and
        // scale 2, i = 5 gives (0.5, 0.5) before the origin.
        points.push_back({float(i % width) / scale - origin.x, float(i / width) / scale - origin.y});
    }
    return points;
}

std::vector<std::uint8_t> cover_bytes(const Canvas& canvas, const raster::Path& path) {
    const std::size_t count = std::size_t(canvas.width()) * canvas.height();
    if (count == 0) return {};
    // A fill of opaque white over transparent pixels leaves exactly the
    // coverage in alpha: a mask holds the same bytes for a quarter of the
    // memory.
    if (auto mask = raster::Mask::create(canvas.width(), canvas.height())) {
        mask->fill_path(path, raster::FillRule::NonZero, true, canvas.mapping());
        return std::move(mask->data());
    }
    // Without a mask the shape reads as empty, all coverage zero.
    return std::vector<std::uint8_t>(count, 0);
}

ShapeField shape_field(const Canvas& canvas, const raster::Path& path) {
    ShapeField field;
    field.width = canvas.width();
    field.height = canvas.height();
    field.scale = canvas.scale;
    field.origin = canvas.origin;
    const std::size_t count = std::size_t(field.width) * field.height;
    // An empty canvas yields a field with no per-pixel data.
    if (count == 0) return field;

    const std::vector<std::uint8_t> cover = cover_bytes(canvas, path);
    field.coverage.resize(count);
    std::vector<std::uint8_t> inside(count), outside(count);
    for (std::size_t i = 0; i < count; ++i) {
        field.coverage[i] = float(cover[i]) / 255.0f;
        inside[i] = inside_cover(cover[i]) ? 1 : 0;
        outside[i] = 1 - inside[i];
    }
    field.outside_distance = distance_transform(inside, field.width, field.height);
    field.inside_distance = distance_transform(outside, field.width, field.height);
    // The transform's values are squared pixel distances; root over scale gives design units, so
    // 16 at scale 2 becomes 2.
    for (float& d : field.outside_distance) d = std::sqrt(d) / field.scale;
    for (float& d : field.inside_distance) d = std::sqrt(d) / field.scale;
    field.edge_points = edge_points(inside, field.inside_distance, field.width, field.scale, field.origin);
    return field;
}

}  // namespace motion

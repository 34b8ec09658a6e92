/*
 * Paints one brush stroke into a frame. stroke_shape turns the points into a single closed
 * outline, a disc or a stroked polyline, and brush_stroke fills that outline into a pixmap made
 * from the frame, fills it a second time when mirroring, then copies the pixmap back.
 */
#include "draw/brush.h"

#include <algorithm>
#include <optional>

#include "draw/paint.h"
#include "draw/premultiply.h"
#include "raster/fill.h"
#include "raster/path.h"
#include "raster/stroke.h"

namespace draw {
namespace {

std::optional<raster::Path> stroke_shape(std::span<const raster::Point> points, float size) {
    const raster::Point first = points.front();
    // Points that all coincide give a line of no length, so they are drawn as a disc instead.
    const bool dot = std::all_of(points.begin(), points.end(), [&](raster::Point p) { return p == first; });
    if (dot) {
        // The radius floor of 0.5 makes a size of 0 still paint a disc one cell across.
        auto disc = raster::Path::circle(first.x, first.y, std::max(size / 2.0f, 0.5f));
        if (!disc) return std::nullopt;
        return std::move(*disc);
    }
    raster::Path line;
    line.move_to(first.x, first.y);
    for (std::size_t i = 1; i < points.size(); ++i) line.line_to(points[i].x, points[i].y);
    raster::Stroke stroke;
    stroke.width = std::max(size, 0.5f);
    stroke.miter_limit = 4.0f;
    stroke.cap = raster::LineCap::Round;
    stroke.join = raster::LineJoin::Round;
    auto outline = raster::stroke_to_path(line, stroke);
    if (!outline) return std::nullopt;
    return std::move(*outline);
}

}  // namespace

void brush_stroke(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h,
                  std::span<const raster::Point> points, float size, std::uint32_t colour, bool erase, bool mirror,
                  bool anti_alias) {
    if (points.empty()) return;
    const auto shape = stroke_shape(points, size);
    // A failure here or below returns before anything is written, leaving the frame unchanged.
    if (!shape) return;
    auto pixmap = to_pixmap(frame, w, h);
    if (!pixmap) return;
    const raster::Paint paint = drawing_paint(colour, erase, anti_alias);
    raster::fill_path(*pixmap, *shape, paint, raster::FillRule::NonZero);
    if (mirror) raster::fill_path(*pixmap, *shape, paint, raster::FillRule::NonZero, mirror_transform(w));
    from_pixmap(*pixmap, frame);
}

}  // namespace draw

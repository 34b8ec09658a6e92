/*
 * Turns a drag into a vector path with shape_path and paints it in one of two ways.
 * raster_shape_pixel snaps the corners to cells, rasterises the path into a coverage mask, and
 * writes whole cells, using the fill colour where all four neighbours are covered.
 * draw_shape_smooth fills and strokes the path on a premultiplied copy of the frame, once per
 * transform (adding a mirrored one when mirror is on), then writes the result back.
 */
#include "draw/shape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/numbers.h"
#include "base/saturate.h"
#include "draw/paint.h"
#include "draw/pixel.h"
#include "draw/plot.h"
#include "draw/premultiply.h"
#include "raster/fill.h"
#include "raster/mask.h"
#include "raster/stroke.h"

namespace draw {
namespace {

// The ellipse inscribed in the box as four cubic quarter arcs, clockwise on
// screen from the right-most point; a box of zero width or height gives the
// flat ellipse that a stroke still shows.
void push_ellipse(raster::Path& path, float l, float t, float r, float b) {
    constexpr float k = 0.5522847498f;  // the control distance of a quarter circle of radius 1
    const float cx = (l + r) / 2, cy = (t + b) / 2;
    const float rx = (r - l) / 2, ry = (b - t) / 2;
    const float kx = rx * k, ky = ry * k;
    path.move_to(r, cy);
    path.cubic_to(r, cy + ky, cx + kx, b, cx, b);
    path.cubic_to(cx - kx, b, l, cy + ky, l, cy);
    path.cubic_to(l, cy - ky, cx - kx, t, cx, t);
    path.cubic_to(cx + kx, t, r, cy - ky, r, cy);
    path.close();
}

// Ten points alternate between the box's ellipse and 0.42 of it. They start straight up (−90°, y
// pointing down) and step 36°, so the five outer tips begin at the top.
void push_star(raster::Path& path, float l, float t, float r, float b) {
    const float cx = (l + r) / 2, cy = (t + b) / 2;
    const float hw = (r - l) / 2, hh = (b - t) / 2;
    for (int i = 0; i < 10; ++i) {
        const float theta = static_cast<float>(i) * morlo::pi / 5.0f - morlo::half_pi;
        const float k = i % 2 == 0 ? 1.0f : 0.42f;
        const float x = cx + std::cos(theta) * k * hw;
        const float y = cy + std::sin(theta) * k * hh;
        if (i == 0) path.move_to(x, y);
        else path.line_to(x, y);
    }
    path.close();
}

raster::Stroke shape_stroke(float size) {
    raster::Stroke stroke;
    // A zero or negative size still strokes at 0.5 cells wide.
    stroke.width = std::max(size, 0.5f);
    stroke.miter_limit = 4.0f;
    stroke.cap = raster::LineCap::Round;
    stroke.join = raster::LineJoin::Round;
    return stroke;
}

// The cell containing v: 3.7 and 3.0 give 3, and −0.2 gives −1.
std::int32_t cell_of(float v) { return morlo::saturate_i32(std::floor(v)); }

}  // namespace

std::optional<raster::Path> shape_path(DrawShape shape, float x0, float y0, float x1, float y1) {
    raster::Path path;
    // Lines return before the finiteness check, so their ends reach the rasteriser as given.
    if (shape == DrawShape::Line) {
        path.move_to(x0, y0);
        path.line_to(x1, y1);
        return path;
    }
    // Checked before min and max, which would pass over a lone NaN.
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return std::nullopt;
    const float l = std::min(x0, x1), t = std::min(y0, y1), r = std::max(x0, x1), b = std::max(y0, y1);
    switch (shape) {
        case DrawShape::Box:
            path.move_to(l, t);
            path.line_to(r, t);
            path.line_to(r, b);
            path.line_to(l, b);
            path.close();
            break;
        case DrawShape::Oval: push_ellipse(path, l, t, r, b); break;
        case DrawShape::Triangle:
            path.move_to((l + r) / 2, t);
            path.line_to(r, b);
            path.line_to(l, b);
            path.close();
            break;
        case DrawShape::Star: push_star(path, l, t, r, b); break;
        case DrawShape::Line: break;
    }
    return path;
}

void raster_shape_pixel(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h, const ShapeParams& p) {
    // A drag from (2.4, 3.9) to (0.1, 1.0) gives corner cells (2, 3) and (0, 1).
    const std::int32_t ax = cell_of(p.start.x), ay = cell_of(p.start.y);
    const std::int32_t bx = cell_of(p.end.x), by = cell_of(p.end.y);
    if (p.shape == DrawShape::Line) {
        // Lines skip the mask, the style and color2; each Bresenham cell is plotted in color, or
        // erased.
        for (const Cell& c : line_points(ax, ay, bx, by)) plot_mirrored(frame, w, h, c.x, c.y, p.color, p.erase, p.mirror);
        return;
    }
    // The box spans both corner cells whole.
    const auto path = shape_path(p.shape, static_cast<float>(std::min(ax, bx)), static_cast<float>(std::min(ay, by)),
                                 static_cast<float>(std::int64_t{std::max(ax, bx)} + 1),
                                 static_cast<float>(std::int64_t{std::max(ay, by)} + 1));
    // For cells (0, 1) and (2, 3) the box is 0 … 3 by 1 … 4, which includes both corner cells; the
    // + 1 is done in 64 bits so a corner at the 32-bit limit cannot overflow.
    if (!path) return;
    auto mask = raster::Mask::create(w, h);
    if (!mask) return;
    mask->fill_path(*path, raster::FillRule::NonZero, false, raster::Transform{});
    const std::vector<std::uint8_t>& m = mask->data();
    // A cell counts as covered when the mask holds 128 or more, the upper half of its 0 … 255
    // range.
    const auto covered = [&](std::uint32_t x, std::uint32_t y) { return m[std::size_t(y) * w + x] >= 128; };

    const std::uint32_t fill = p.erase ? transparent : p.color;
    // Erasing clears fill and edge cells alike; otherwise the edge takes color2 only in Fill +
    // outline.
    const std::uint32_t edge = p.erase ? transparent : p.style == ShapeStyle::FillOutline ? p.color2 : p.color;
    for (std::uint32_t y = 0; y < h; ++y) {
        for (std::uint32_t x = 0; x < w; ++x) {
            if (!covered(x, y)) continue;
            // Border cells are always edge cells, since their outside neighbour cannot be checked.
            const bool interior = x > 0 && y > 0 && x + 1 < w && y + 1 < h && covered(x - 1, y) &&
                                  covered(x + 1, y) && covered(x, y - 1) && covered(x, y + 1);
            if (interior && p.style == ShapeStyle::Outline) continue;
            const std::uint32_t value = interior ? fill : edge;
            // erase is passed as false because value already holds transparent when erasing; with
            // mirror on, the same value is also written at w − 1 − x.
            plot_mirrored(frame, w, h, std::int32_t(x), std::int32_t(y), value, false, p.mirror);
        }
    }
}

void draw_shape_smooth(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h, const ShapeParams& p) {
    const auto path = shape_path(p.shape, p.start.x, p.start.y, p.end.x, p.end.y);
    if (!path) return;
    auto pixmap = to_pixmap(frame, w, h);
    if (!pixmap) return;
    // Lines are only stroked, in color. Closed shapes are filled in color unless the style is
    // Outline, and stroked unless the style is Fill.
    const bool line = p.shape == DrawShape::Line;
    const raster::Paint fill_paint = drawing_paint(p.color, p.erase, p.soft_edges);
    const raster::Paint stroke_paint =
        drawing_paint(p.style == ShapeStyle::FillOutline && !line ? p.color2 : p.color, p.erase, p.soft_edges);
    const raster::Stroke stroke = shape_stroke(p.size);
    std::vector<raster::Transform> transforms{raster::Transform{}};
    if (p.mirror) transforms.push_back(mirror_transform(w));
    // With mirror on, the mirrored fill and stroke are painted after the plain ones into the same
    // pixmap.
    for (const raster::Transform& t : transforms) {
        if (!line && p.style != ShapeStyle::Outline)
            raster::fill_path(*pixmap, *path, fill_paint, raster::FillRule::NonZero, t);
        if (line || p.style != ShapeStyle::Fill) raster::stroke_path(*pixmap, *path, stroke_paint, stroke, t);
    }
    // The frame is written only here, so a missing path or pixmap leaves it unchanged.
    from_pixmap(*pixmap, frame);
}

}  // namespace draw

/*
 * Builds each drawn shape's outline in the unit square, with its fill rule and hotspot, for the
 * shape renderer to scale and paint. Polygons come from fixed point tables closed by polygon_path;
 * circles and rectangles are pushed directly, and the heart is made of cubic curves. Thickness
 * affects only the ring, target, crosshair and plus.
 */
#include "render/shape_outlines.h"

#include <algorithm>
#include <array>

#include "render/render.h"

namespace render {

using raster::FillRule;
using raster::Path;
using raster::Point;

// The caller must pass at least one point, since the path starts at points[0]; close() adds the
// edge from the last point back to the first.
Path polygon_path(std::span<const Point> points) {
    Path path;
    path.move_to(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) path.line_to(points[i].x, points[i].y);
    path.close();
    return path;
}

namespace {

constexpr std::array<Point, 7> arrow{{{0, 0}, {0, 0.84f}, {0.2f, 0.665f}, {0.335f, 1}, {0.47f, 0.945f},
                                      {0.335f, 0.62f}, {0.6f, 0.62f}}};
constexpr std::array<Point, 4> pointer{{{0, 0}, {0, 0.86f}, {0.24f, 0.64f}, {0.62f, 0.62f}}};
constexpr std::array<Point, 4> dart{{{0, 0}, {0.78f, 0.3f}, {0.4f, 0.4f}, {0.3f, 0.78f}}};
constexpr std::array<Point, 4> diamond{{{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}}};
// Point up, corners at radius 0.5 from the centre.
constexpr std::array<Point, 6> hexagon{{{0.5f, 0},
                                        {0.933013f, 0.25f},
                                        {0.933013f, 0.75f},
                                        {0.5f, 1},
                                        {0.066987f, 0.75f},
                                        {0.066987f, 0.25f}}};
// Five points about (0.5, 0.52), outer radius 0.5, inner 0.21, first point up.
constexpr std::array<Point, 10> star{{{0.5f, 0.02f},
                                      {0.623435f, 0.350106f},
                                      {0.975528f, 0.365491f},
                                      {0.699722f, 0.584894f},
                                      {0.793893f, 0.924508f},
                                      {0.5f, 0.73f},
                                      {0.206107f, 0.924508f},
                                      {0.300278f, 0.584894f},
                                      {0.024472f, 0.365492f},
                                      {0.376565f, 0.350106f}}};
constexpr std::array<Point, 7> bolt{{{0.55f, 0}, {0.12f, 0.56f}, {0.42f, 0.56f}, {0.3f, 1}, {0.82f, 0.4f},
                                     {0.52f, 0.4f}, {0.72f, 0}}};

// Two lobes meeting in a dip at (0.5, 0.16), with the point at (0.5, 0.92), as six cubic curves.
Path heart_path() {
    Path p;
    p.move_to(0.5f, 0.92f);
    p.cubic_to(0.15f, 0.68f, 0, 0.45f, 0, 0.28f);
    p.cubic_to(0, 0.1f, 0.15f, 0, 0.28f, 0);
    p.cubic_to(0.4f, 0, 0.47f, 0.07f, 0.5f, 0.16f);
    p.cubic_to(0.53f, 0.07f, 0.6f, 0, 0.72f, 0);
    p.cubic_to(0.85f, 0, 1, 0.1f, 1, 0.28f);
    p.cubic_to(1, 0.45f, 0.85f, 0.68f, 0.5f, 0.92f);
    p.close();
    return p;
}

}  // namespace

ShapeOutline shape_outline(config::Shape shape, float thickness) {
    using config::Shape;
    // With t at 0.45 the ring's hole still has radius 0.05.
    const float t = std::clamp(thickness, 0.04f, 0.45f);
    // a and b bound a bar of width t centred on 0.5; e.g. t 0.2 gives a 0.4 and b 0.6.
    const float a = 0.5f - t / 2.0f;
    const float b = 0.5f + t / 2.0f;
    const Point centre{0.5f, 0.5f};
    ShapeOutline o;
    o.hotspot = centre;
    switch (shape) {
        // The comma operator sets path and hotspot in one statement; shapes that leave hotspot
        // alone keep the centre set above.
        case Shape::Arrow: o.path = polygon_path(arrow), o.hotspot = {0, 0}; break;
        case Shape::Pointer: o.path = polygon_path(pointer), o.hotspot = {0, 0}; break;
        case Shape::Dart: o.path = polygon_path(dart), o.hotspot = {0, 0}; break;
        case Shape::Dot: (void)o.path.push_circle(0.5f, 0.5f, 0.5f); break;
        case Shape::Ring:
            (void)o.path.push_circle(0.5f, 0.5f, 0.5f);
            (void)o.path.push_circle(0.5f, 0.5f, 0.5f - t);
            // Even-odd fills the band between the two circles and leaves the inner disc empty,
            // whatever direction each circle winds.
            o.rule = FillRule::EvenOdd;
            break;
        case Shape::Target:
            (void)o.path.push_circle(0.5f, 0.5f, 0.5f);
            (void)o.path.push_circle(0.5f, 0.5f, 0.5f - t);
            (void)o.path.push_circle(0.5f, 0.5f, std::max(0.9f * t, 0.05f));
            o.rule = FillRule::EvenOdd;
            break;
        case Shape::Crosshair:
            // Four bars with a gap of 0.24 in the middle.
            (void)o.path.push_rect(0, a, 0.38f, t);
            (void)o.path.push_rect(0.62f, a, 0.38f, t);
            (void)o.path.push_rect(a, 0, t, 0.38f);
            (void)o.path.push_rect(a, 0.62f, t, 0.38f);
            break;
        case Shape::Plus: {
            const std::array<Point, 12> plus{{{a, 0}, {b, 0}, {b, a}, {1, a}, {1, b}, {b, b}, {b, 1}, {a, 1},
                                              {a, b}, {0, b}, {0, a}, {a, a}}};
            o.path = polygon_path(plus);
            break;
        }
        case Shape::Diamond: o.path = polygon_path(diamond); break;
        case Shape::Hexagon: o.path = polygon_path(hexagon); break;
        case Shape::Star: o.path = polygon_path(star); break;
        case Shape::Heart: o.path = heart_path(), o.hotspot = {0.5f, 0.45f}; break;
        case Shape::Bolt: o.path = polygon_path(bolt), o.hotspot = {0.55f, 0}; break;
        // No outline is built for an image; the path stays empty.
        case Shape::Image: break;
    }
    return o;
}

}  // namespace render

/*
 * Small building blocks for the hand-drawn designs: a rotation matrix, the shadow call fed with
 * the shared constants, and path builders for a sparkle and a 24-step arc. The stop converter only
 * forwards to motion::raster_stops.
 */
#include "motion/kit/design_helpers.h"

#include <cmath>

namespace sig {

raster::Transform rotation(float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // The translation part is zero, so the origin (the hotspot) stays where it is.
    return raster::Transform{c, -s, s, c, 0.0f, 0.0f};
}

void standard_shadow(const motion::Pen& pen, const raster::Path& silhouette) {
    pen.shadow(silhouette, shadow_dx, shadow_dy, shadow_blur, shadow_colour);
}

raster::Path sparkle_path(float x, float y, float r) {
    const float k = 0.22f * r;
    raster::Path path;
    path.move_to(x, y - r);
    // Each quad runs from one point to the next, with its control point k in from the centre on
    // both axes.
    path.quad_to(x + k, y - k, x + r, y);
    path.quad_to(x + k, y + k, x, y + r);
    path.quad_to(x - k, y + k, x - r, y);
    path.quad_to(x - k, y - k, x, y - r);
    path.close();
    return path;
}

raster::Path arc_path24(float cx, float cy, float r, float a0, float a1) {
    raster::Path path;
    // i runs from 0 to 24 inclusive; for an arc from 0 to π each step is π/24, or 7.5°. The path
    // is left open.
    for (int i = 0; i <= 24; ++i) {
        const float a = a0 + float(i) * (a1 - a0) / 24.0f;
        const float x = cx + r * std::cos(a);
        const float y = cy + r * std::sin(a);
        if (i == 0) {
            path.move_to(x, y);
        } else {
            path.line_to(x, y);
        }
    }
    return path;
}

std::vector<raster::GradientStop> gradient_stops(std::span<const motion::ColorStop> stops) {
    return motion::raster_stops(stops);
}

}  // namespace sig

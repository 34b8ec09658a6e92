#pragma once
// Whether a drawing can touch the clip at all. A shape that lies wholly
// outside it draws nothing, so it need not be outlined and rasterised: many
// designs draw particles that are still above or already below the canvas.

#include <cmath>

#include "raster/path.h"
#include "raster/transform.h"

namespace raster::detail {

// True when the path's points, mapped through the transform and widened by
// `reach` pixels on every side, lie wholly outside 0 … width × 0 … height.
// The points include the control points, whose hull holds every curve.
// False when anything is not finite: such a drawing goes the whole way.
inline bool misses_clip(const Path& path, const Transform& transform, float reach, int width, int height) {
    if (path.empty() || !std::isfinite(reach)) return false;
    const Rect b = path.bounds();
    const Point corners[4] = {transform.map_point({b.left, b.top}), transform.map_point({b.right, b.top}),
                              transform.map_point({b.left, b.bottom}), transform.map_point({b.right, b.bottom})};
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Point& p : corners) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        left = std::fmin(left, p.x);
        right = std::fmax(right, p.x);
        top = std::fmin(top, p.y);
        bottom = std::fmax(bottom, p.y);
    }
    // One pixel more for the anti-aliased edge.
    const float margin = reach + 1.0f;
    return right + margin < 0.0f || bottom + margin < 0.0f || left - margin > float(width) ||
           top - margin > float(height);
}

// How far a stroke's outline may reach beyond its path, in the path's own
// units: half the width, times the miter limit for miter joins, times √2 for
// square caps (taken generously as 1.5).
inline float stroke_reach(float width, float miter_limit) {
    const float limit = std::isfinite(miter_limit) && miter_limit > 1.5f ? miter_limit : 1.5f;
    return 0.5f * std::fabs(width) * limit;
}

}  // namespace raster::detail

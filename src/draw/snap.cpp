/*
 * Constrains the end of a Shift-drag to a square box or to a line at a multiple of 45°, keeping
 * the start fixed.
 */
#include "base/numbers.h"
#include "draw/snap.h"

#include <cmath>

namespace draw {

raster::Point snap_drag(bool square, raster::Point start, raster::Point end) {
    const float dx = end.x - start.x, dy = end.y - start.y;
    if (square) {
        const float side = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
        // dx = 3 and dy = −5 give the end (start.x + 5, start.y − 5); signbit counts −0 as
        // negative.
        const float sx = std::signbit(dx) ? -1.0f : 1.0f, sy = std::signbit(dy) ? -1.0f : 1.0f;
        return {start.x + sx * side, start.y + sy * side};
    }
    const float step = morlo::quarter_pi;
    const float angle = std::round(std::atan2(dy, dx) / step) * step;
    const float length = std::hypot(dx, dy);
    return {start.x + std::cos(angle) * length, start.y + std::sin(angle) * length};
}

}  // namespace draw

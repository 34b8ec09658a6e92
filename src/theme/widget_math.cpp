/*
 * Pure arithmetic for the switch, the colour swatches and the checkerboard: easing, the
 * interpolated track colour, knob placement, swatch matching and picking, and checker cell layout.
 * Nothing here keeps state or draws; the widgets feed these results to the toolkit.
 */
#include "theme/widget_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace theme {
namespace {

// Rounds before clamping, so 255.6 becomes 255 and -3 becomes 0.
std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::clamp(std::round(v), 0.0f, 255.0f)); }

}  // namespace

float ease_out_cubic(float u) {
    const float rest = 1.0f - u;
    return 1.0f - rest * rest * rest;
}

float toggle_position(float x, bool on) {
    x = std::clamp(x, 0.0f, 1.0f);
    // Turning off mirrors the ease: x = 0.9 gives 1 - ease(0.1) = 0.729, a quick first drop from
    // 1.
    return on ? ease_out_cubic(x) : 1.0f - ease_out_cubic(1.0f - x);
}

config::Rgba toggle_track_color(float t) {
    // At t = 0.5 the channels are 138.5, 59.5 and 46.5, which round to 139, 60 and 47.
    return {channel(45.0f + 187.0f * t), channel(45.0f + 29.0f * t), channel(49.0f - 5.0f * t), 255};
}

float toggle_knob_x(float left, float right, float t) { return (1.0f - t) * (left + 10.0f) + t * (right - 10.0f); }

bool swatch_selected(const config::Rgba& bound, const config::Rgba& swatch) {
    return bound.r == swatch.r && bound.g == swatch.g && bound.b == swatch.b;
}

config::Rgba pick_swatch(const config::Rgba& bound, const config::Rgba& swatch) {
    return {swatch.r, swatch.g, swatch.b, bound.a == 0 ? std::uint8_t{1} : bound.a};
}

std::uint32_t checker_count(float extent, float cell) {
    const float n = std::ceil(extent / cell);
    if (std::isnan(n) || n <= 0.0f) return 0;
    // Comparing in float before the cast keeps values at or beyond the type's range out of the
    // conversion.
    if (n >= static_cast<float>(std::numeric_limits<std::uint32_t>::max()))
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(n);
}

std::vector<Rect> checker_cells(const Rect& area, float cell) {
    std::vector<Rect> cells;
    // A cell of no size would ask for endless cells: paint only the ground.
    if (!(cell > 0.0f)) return cells;
    const std::uint32_t columns = checker_count(area.right - area.left, cell);
    const std::uint32_t rows = checker_count(area.bottom - area.top, cell);
    if (columns == 0 || rows == 0) return cells;
    for (std::uint32_t j = 0; j < rows; ++j) {
        for (std::uint32_t i = 0; i < columns; ++i) {
            // Only cells with i + j even are kept, so the top-left cell comes first.
            if ((i + j) % 2 != 0) continue;
            cells.push_back({area.left + static_cast<float>(i) * cell, area.top + static_cast<float>(j) * cell,
                             std::min(area.left + static_cast<float>(i + 1) * cell, area.right),
                             std::min(area.top + static_cast<float>(j + 1) * cell, area.bottom)});
        }
    }
    return cells;
}

}  // namespace theme

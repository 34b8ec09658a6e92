/*
 * Rules for the still-design controls that need no drawing: tile and swatch sizes, which shapes
 * show a thickness slider, the size label, and how swatches are coloured and matched. Each is a
 * pure function of its arguments, so the drawing code can call them every frame.
 */
#include "main/still_controls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/numbers.h"
#include "main/surprise.h"

namespace app {

// The 18 taken off is the three 6-point gaps between four tiles. For example, 300 available gives
// floor(282 × 0.25) = 70.
float shape_tile_width(float available) { return std::floor((available - 18) * 0.25f); }

bool has_line_thickness(config::Shape shape) {
    return shape == config::Shape::Ring || shape == config::Shape::Target || shape == config::Shape::Crosshair ||
           shape == config::Shape::Plus;
}

std::string cursor_size_text(float size) {
    double whole = std::round(static_cast<double>(size));
    // Rounding a small negative size gives -0.
    if (whole == 0) whole = 0;
    char text[64];
    // The size is already whole, so "%.0f" prints no fraction; 31.5 becomes "32 px".
    std::snprintf(text, sizeof text, "%.0f px", whole);
    return text;
}

// With w = 300 the formula gives 36, which is capped to 34; with w = 250 it gives about 28.9.
float colour_swatch_side(float w) { return std::min((w - 48) / 7, 34.0f); }

bool colour_row_sets_hue(bool moves, config::Shape shape) { return moves || shape == config::Shape::Image; }

config::Rgba hue_swatch_color(float degrees, std::optional<float> mean_hue) {
    // Degrees become turns and are added to the mean hue. For example, 270° on a mean hue of 0.5
    // gives 1.25 turns, which fract_floor brings back within one turn.
    const float h = degrees / 360.0f + mean_hue.value_or(0.02f);
    return hsv_color(morlo::fract_floor(h), 0.78f, 0.92f);
}

bool fill_swatch_selected(const config::Rgba& fill, const config::Rgba& swatch) {
    return fill.r == swatch.r && fill.g == swatch.g && fill.b == swatch.b;
}

// The difference is not wrapped, so an anim_hue of 359.5 does not select the 0 swatch.
bool hue_swatch_selected(float anim_hue, float degrees) { return std::abs(anim_hue - degrees) < 1; }

}  // namespace app

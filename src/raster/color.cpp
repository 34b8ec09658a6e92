/*
 * Clamps each channel of a straight-alpha float colour to 0 … 1, multiplies the colour channels by
 * the clamped alpha, and scales every result to a rounded byte.
 */
#include "raster/color.h"

namespace raster {

namespace {

float unit(float v) {
    // Written so that not-a-number falls through to 0.
    if (v >= 1.0f) return 1.0f;
    if (v > 0.0f) return v;
    return 0.0f;
}

// Callers pass values already in 0 … 1, so v × 255 + 0.5 stays below 256 and truncation rounds to
// nearest.
std::uint8_t to_byte(float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); }

}  // namespace

Color Color::from_rgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

PremultipliedColor premultiply(Color color) {
    const float a = unit(color.a);
    return PremultipliedColor{to_byte(unit(color.r) * a), to_byte(unit(color.g) * a),
                              to_byte(unit(color.b) * a), to_byte(a)};
}

}  // namespace raster

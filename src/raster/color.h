#pragma once
// Colours as the rasteriser takes them (straight alpha, float channels) and as
// a pixmap stores them (premultiplied bytes).

#include <cstdint>

namespace raster {

// A straight-alpha colour, each channel 0 … 1. Painting clamps channels into
// that range; not-a-number counts as 0.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Each byte divided by 255.
    static Color from_rgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
};

// One stored pixel: premultiplied RGBA8 in memory order r, g, b, a, every
// colour channel at most a.
struct PremultipliedColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const PremultipliedColor&, const PremultipliedColor&) = default;
};

// Alpha = round(a × 255) and each colour channel = round(c × a × 255), in
// single precision, so Color::from_rgba8(200, 100, 50, 255) stores exactly
// (200, 100, 50, 255).
PremultipliedColor premultiply(Color color);

}  // namespace raster

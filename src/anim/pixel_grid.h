#pragma once
// PixelGrid: the small straight-alpha picture in which pixel art is recoloured
// and the built-in pixel animations are drawn, with the two operations every
// pixel picture goes through on its way to a cursor frame.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "config/rgba.h"
#include "render/frame/frame.h"

namespace anim {

struct PixelGrid {
    std::int32_t w = 0;
    std::int32_t h = 0;
    // w × h pixels, row-major, top row first: pixel (x, y) is y·w + x.
    std::vector<config::Rgba> pixels;

    PixelGrid() = default;
    // A fully transparent w × h grid; a side below 1 gives an empty grid.
    PixelGrid(std::int32_t w, std::int32_t h);

    bool contains(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    config::Rgba& at(std::int32_t x, std::int32_t y) { return pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)]; }
    const config::Rgba& at(std::int32_t x, std::int32_t y) const {
        return pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)];
    }
    // Replaces the pixel when it lies inside the grid; outside, nothing happens.
    void put(std::int32_t x, std::int32_t y, config::Rgba c) {
        if (contains(x, y)) at(x, y) = c;
    }
};

inline constexpr config::Rgba transparent{0, 0, 0, 0};

// A fraction of 255 rounded to the nearest byte (halves away from zero) and
// kept to 0 … 255; not-a-number gives 0.
inline std::uint8_t round_byte(float v) {
    if (std::isnan(v)) return 0;
    return static_cast<std::uint8_t>(std::clamp(std::round(v), 0.0f, 255.0f));
}

// Enlarges the grid by the whole factor k (below 1 counts as 1) with hard
// pixel edges. The hotspot, in grid pixels, lands on the centre of its
// enlarged pixel (offset k div 2), or on its top-left corner when `corner` is
// set, and is kept inside the frame.
render::Frame scale_nearest(const PixelGrid& grid, std::int32_t k, std::int32_t hot_x, std::int32_t hot_y,
                            bool corner);

// The opaque colour of hue `h` (turns, 0 … 1), saturation `s` and value `v`,
// each channel truncated from value × 255. Single precision throughout, so the
// drawings and the hue shift agree on every byte.
config::Rgba hsv_color(float h, float s, float v);

// Rotates the hue of every visible, coloured pixel by `turns` (1 = 360°).
// Pixels with saturation below 0.05 (greys, black, white) keep their colour;
// alpha never changes. Channels are truncated, not rounded, back to bytes.
void shift_hue(PixelGrid& grid, float turns);

}  // namespace anim

/*
 * Makes the frame canvas and lays float coverage masks onto its premultiplied pixels.
 * composite_mask turns each coverage value into a byte scaled by the colour's alpha and hands it
 * to blend_pixel, which mixes through c / 255 shares tabled at compile time.
 */
#include "motion/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/saturate.h"
#include "motion/color.h"

namespace motion {

morlo::Result<Canvas> Canvas::create(std::uint32_t width, std::uint32_t height, raster::Point origin,
                                     float scale) {
    auto pixmap = raster::Pixmap::create(width, height);
    if (!pixmap) return std::move(pixmap).take_error();
    return Canvas{std::move(pixmap).value(), origin, scale};
}

raster::Transform Canvas::mapping() const {
    // Translate, then scale: with origin (0.5, 0) and scale 100, design point (1, 0) lands on
    // pixel x 150.
    return raster::Transform::from_translate(origin.x, origin.y).post_scale(scale, scale);
}

namespace {

// f = c / 255 and 1 − f for every coverage byte, as single-precision values
// (division and subtraction round the same at build time as at run time).
struct CoverageShares {
    std::array<float, 256> f{};
    std::array<float, 256> keep{};

    constexpr CoverageShares() {
        for (int c = 0; c < 256; ++c) {
            f[std::size_t(c)] = float(c) / 255.0f;
            keep[std::size_t(c)] = 1.0f - f[std::size_t(c)];
        }
    }
};

constexpr CoverageShares kShares;

}  // namespace

void blend_pixel(std::uint8_t* pixel, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t c) {
    if (c == 0) return;
    const float f = kShares.f[c];
    const float keep = kShares.keep[c];
    // Alpha moves toward 255 by the share f: old alpha 0 at c = 128 gives round(128 / 255 × 255) =
    // 128.
    const std::uint8_t a = morlo::round_u8(float(pixel[3]) * keep + f * 255.0f);
    const auto channel = [&](std::uint8_t old, std::uint8_t value) {
        // The cap keeps each colour channel at or below the new alpha, as premultiplied pixels
        // need, even when rounding overshoots.
        return std::min(morlo::round_u8(float(old) * keep + f * float(value)), a);
    };
    pixel[0] = channel(pixel[0], r);
    pixel[1] = channel(pixel[1], g);
    pixel[2] = channel(pixel[2], b);
    pixel[3] = a;
}

void Canvas::composite_mask(std::uint32_t colour, std::span<const float> coverage) {
    const float a = float(alpha(colour));
    if (a == 0.0f) return;
    const std::uint8_t r = red(colour), g = green(colour), b = blue(colour);
    std::uint8_t* pixels = pixmap.data().data();
    // A mask shorter than the pixmap leaves the remaining pixels untouched.
    const std::size_t count = std::min(coverage.size(), pixmap.data().size() / 4);
    for (std::size_t i = 0; i < count; ++i) {
        const float m = coverage[i];
        // Most of a shadow's canvas is empty: skip it before any rounding.
        if (!(m > 0.0f)) continue;
        // Coverage above 1 is capped, then scaled by alpha: m = 0.5 with alpha 200 gives byte 100.
        blend_pixel(pixels + 4 * i, r, g, b, morlo::round_u8(std::min(m, 1.0f) * a));
    }
}

}  // namespace motion

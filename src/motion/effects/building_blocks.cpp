/*
 * Holds arithmetic several effects reuse: the pixel-to-design mapping, the looping noise blend,
 * HSV to packed colour, the pulse curve, a colour-word blend wrapper, a vertical gradient and the
 * standard body's layers.
 */
#include "motion/effects/building_blocks.h"

#include <cmath>
#include <utility>

#include "base/saturate.h"
#include "motion/color.h"
#include "motion/draw.h"
#include "motion/glow.h"
#include "motion/kit/arrow.h"
#include "motion/paths.h"

namespace motion {

namespace {

}  // namespace

raster::Path arrow_polygon_path() { return polygon_path(sig::arrow_polygon); }

raster::Point pixel_design_point(const Canvas& canvas, std::uint32_t px, std::uint32_t py) {
    // The canvas mapping undone at the pixel's centre: pixel 0 at scale 100 with origin x 0.5
    // gives 0.005 − 0.5 = −0.495.
    return raster::Point{(float(px) + 0.5f) / canvas.scale - canvas.origin.x,
                         (float(py) + 0.5f) / canvas.scale - canvas.origin.y};
}

float loop_blend(float a, float b, float t) {
    // m is 1 at t = 0 and 1, about 0.707 at t = 0.5, where a mix of 0.6 becomes about 0.641.
    const float m = std::sqrt(t * t + (1.0f - t) * (1.0f - t));
    return morlo::saturate_unit((a * (1.0f - t) + b * t - 0.5f) / m + 0.5f);
}

std::uint32_t hsv(float h, float s, float v) {
    float hue = std::fmod(h, 1.0f);
    if (hue < 0.0f) hue += 1.0f;
    // A tiny negative hue plus 1 rounds to a whole turn, which is hue 0: left
    // as 1 it would land in the last sector with f = 0 and come out magenta
    // instead of red.
    if (!(hue < 1.0f)) hue = 0.0f;
    const ColorShares c = hsv_shares(hue, s, v);
    // The product is clamped to 0 … 255 before truncation: a share of 0.999 gives 254.
    const auto byte = [](float share) { return morlo::saturate_u8(morlo::saturate(255.0f * share, 0.0f, 255.0f)); };
    return rgba(byte(c.r), byte(c.g), byte(c.b));
}

// t = 0.25 gives 0.5.
float pulse(float t) { return 0.5f - 0.5f * std::cos(two_pi * t); }

void lay_pixel(std::uint8_t* pixel, std::uint32_t colour, std::uint8_t a) {
    blend_pixel(pixel, red(colour), green(colour), blue(colour), a);
}

raster::Shader vertical_gradient(std::span<const ColorStop> stops) {
    return linear_shader(raster::Point{0.0f, 0.0f}, raster::Point{0.0f, 1.0f}, stops);
}

void standard_arrow_body(Canvas& canvas, const raster::Path& arrow, std::uint32_t fill, std::uint32_t outline) {
    // Shadow first, then fill, then outline, so each later layer lies over the earlier.
    drop_shadow(canvas, arrow, 0.03f, 0.05f, 1.0f);
    fill_path(canvas, arrow, fill);
    stroke_path(canvas, arrow, outline, 0.05f);
}

void standard_arrow_body(Canvas& canvas, const raster::Path& arrow, raster::Shader fill, std::uint32_t outline) {
    drop_shadow(canvas, arrow, 0.03f, 0.05f, 1.0f);
    fill_path_paint(canvas, arrow, std::move(fill));
    stroke_path(canvas, arrow, outline, 0.05f);
}

}  // namespace motion

#pragma once
// What several built-in motion effects share: the plain arrow polygon, the
// design position of a pixel, noise that loops with the animation, HSV
// colours, the per-pixel blend, the pulse and smooth step, and the standard
// arrow body. All arithmetic is single precision, in the order written.

#include <cstdint>
#include <span>

#include "base/numbers.h"
#include "motion/canvas.h"
#include "motion/gradient.h"
#include "motion/noise.h"
#include "raster/paint.h"
#include "raster/path.h"
#include "raster/transform.h"

namespace motion {

// The seven-point arrow polygon, closed, unrounded: tip (0, 0), spanning
// 0 … 0.6 in x and 0 … 1 in y.
raster::Path arrow_polygon_path();

// Where the centre of pixel (px, py) lies in design units:
// ((px + 0.5) / scale − origin.x, (py + 0.5) / scale − origin.y).
raster::Point pixel_design_point(const Canvas& canvas, std::uint32_t px, std::uint32_t py);

// Noise at a sample point P(τ) that moves linearly with τ, blended so that
// the value at t = 0 is the limit as t approaches 1: a = fbm(P(t)) and
// b = fbm(P(t − 1)) are mixed by (1 − t) and t, and the mix is widened by
// 1 / sqrt(t² + (1 − t)²) around 0.5 to keep its contrast, then limited to
// 0 … 1.
float loop_blend(float a, float b, float t);

template <class SamplePoint>
float looping_noise(float t, SamplePoint at) {
    const raster::Point now = at(t);
    const raster::Point loop_ago = at(t - 1.0f);
    return loop_blend(fbm_noise(now.x, now.y), fbm_noise(loop_ago.x, loop_ago.y), t);
}

// An opaque colour (0xAABBGGRR) from hue h (turns, wrapped into 0 … 1),
// saturation s and value v; channels are truncated, not rounded.
std::uint32_t hsv(float h, float s, float v);

// The part after the decimal point, x − trunc(x): where in its own loop
// something stands that starts anew every loop.
using morlo::fract_trunc;

// 0 at t = 0, 1 at t = 0.5, back to 0 at t = 1: 0.5 − 0.5 cos(2πt).
float pulse(float t);

using morlo::smooth_step;

// Lays the straight colour's red, green and blue over one premultiplied
// pixel at coverage a (0 leaves it as it is); the colour's own alpha plays
// no part.
void lay_pixel(std::uint8_t* pixel, std::uint32_t colour, std::uint8_t a);

// A linear gradient in design units from the tip's height, (0, 0), to the
// arrow's bottom, (0, 1); the first stop's colour when it cannot be made.
raster::Shader vertical_gradient(std::span<const ColorStop> stops);

// A ring spreading from a centre, as Ripple Click and Pulse Dot send them
// out: radius and stroke width in design units, and the stroke's alpha.
struct Ring {
    float radius = 0.0f;
    std::uint8_t alpha = 0;
    float width = 0.0f;
};

// The three layers many effects finish with: the drop shadow of the arrow
// (offset (0.03, 0.05), softness 1), its fill, and an outline 0.05 wide.
void standard_arrow_body(Canvas& canvas, const raster::Path& arrow, std::uint32_t fill, std::uint32_t outline);
void standard_arrow_body(Canvas& canvas, const raster::Path& arrow, raster::Shader fill, std::uint32_t outline);

}  // namespace motion

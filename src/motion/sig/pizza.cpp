// "Pizza Slice": a slice modelled pointing straight down +y with its point on
// the hotspot, swaying about the cursor lean and sparkling early in the loop.

#include <cmath>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/pen.h"
#include "motion/sig/designs.h"

namespace sig {

namespace {

using terms::circle;
using terms::clamp01;
using terms::cut_byte;
using terms::fract_floor;
using terms::radial;
using terms::rounded;
using terms::smooth_step;
using terms::two_pi;
using motion::rgba;

// A topping's centre and radius in the slice's frame.
struct Topping {
    float x, y, r;
};

// The translucent oil is drawn first, so pepperoni painted later covers any overlap.
constexpr Topping oil_spots[] = {
    {0.06f, 0.3f, 0.02f},
    {-0.12f, 0.66f, 0.024f},
    {0.18f, 0.75f, 0.018f},
    {-0.04f, 0.82f, 0.016f},
};

constexpr Topping pepperoni[] = {
    {0.0f, 0.42f, 0.075f},
    {0.13f, 0.66f, 0.07f},
    {-0.14f, 0.78f, 0.065f},
    {-0.03f, 0.18f, 0.045f},
};

}  // namespace

void draw_pizza(motion::Canvas& canvas, float t) {
    // Wraps t to [0, 1), so the sparkle window near t = 0 recurs every loop.
    t = fract_floor(t);
    // Sways 2° either side of the object lean once per loop.
    const float degrees = 2.0f * std::sin(two_pi * t) - 42.0f;
    // 0.017453292 is π/180, turning degrees into radians; for example, t = 0.25 gives −40°.
    const motion::Pen pen(canvas, rotation(degrees * 0.017453292f));

    const raster::Path slice = rounded({{0.0f, 0.0f}, {0.33f, 0.9f}, {-0.33f, 0.9f}}, 0.02f);
    // The crust band runs from 0.86 to 1.0 and is slightly wider than the slice's 0.33 half-width,
    // so it overlaps the slice's end.
    raster::Path crust;
    crust.move_to(-0.36f, 0.86f);
    crust.quad_to(0.0f, 0.8f, 0.36f, 0.86f);
    crust.quad_to(0.38f, 0.98f, 0.3f, 1.0f);
    crust.quad_to(0.0f, 0.95f, -0.3f, 1.0f);
    crust.quad_to(-0.38f, 0.98f, -0.36f, 0.86f);
    crust.close();

    standard_shadow(pen, slice);
    standard_shadow(pen, crust);

    const motion::ColorStop cheese[] = {{0.0f, rgba(0xFF, 0xE4, 0x78)}, {1.0f, rgba(0xFA, 0xB0, 0x32)}};
    pen.fill_shader(slice, motion::linear_shader({-0.2f, 0.2f}, {0.3f, 0.9f}, cheese));

    for (const auto& [x, y, r] : oil_spots) {
        // Clipping to the slice trims any spot that reaches past its edge.
        pen.fill_shader_clipped(slice, circle(x, y, r), raster::Shader::solid(motion::raster_color(rgba(0xDC, 0x82, 0x1E, 130))));
    }
    const motion::ColorStop meat[] = {{0.0f, rgba(0xEC, 0x50, 0x3C)}, {1.0f, rgba(0xAA, 0x1E, 0x18)}};
    const raster::Shader pit = raster::Shader::solid(motion::raster_color(rgba(0x78, 0x0A, 0x0A, 160)));
    for (const auto& [x, y, r] : pepperoni) {
        // The radial centre sits 0.3 r up and left, with radius 1.3 r. For r = 0.075 at (0, 0.42),
        // that gives a centre of (−0.0225, 0.3975) and a radius of 0.0975.
        pen.fill_shader_clipped(slice, circle(x, y, r), radial({x - 0.3f * r, y - 0.3f * r}, 1.3f * r, meat));
        pen.fill_shader_clipped(slice, circle(x + 0.3f * r, y + 0.1f * r, 0.18f * r), pit);
        pen.fill_shader_clipped(slice, circle(x - 0.25f * r, y + 0.35f * r, 0.14f * r), pit);
    }

    const motion::ColorStop bread[] = {{0.0f, rgba(0xEC, 0xAA, 0x5A)}, {1.0f, rgba(0xB4, 0x64, 0x28)}};
    // The crust is filled after the toppings, so it covers anything at the slice's far end.
    pen.fill_shader(crust, motion::linear_shader({0.0f, 0.82f}, {0.0f, 1.0f}, bread));
    pen.stroke(slice, rgba(0xAA, 0x64, 0x14, 200), 0.016f);
    pen.stroke(crust, rgba(0x6E, 0x3C, 0x14, 210), 0.018f);

    // Rises over 0 … 0.1 and fades by 0.3; 0.20000002 is 0.3 − 0.1 in single precision.
    const float k = smooth_step(t / 0.1f) * (1.0f - smooth_step((t - 0.1f) / 0.20000002f));
    // The sparkle is skipped whenever k is zero, which is most of the loop.
    if (k > 0.0f) pen.fill(sparkle_path(0.07f, 0.56f, 0.07f * k), rgba(0xFF, 0xFF, 0xFF, cut_byte(255.0f * k)));
}

}  // namespace sig

// Knight's Sword, Pizza Slice and Ink Quill: leaning objects modelled
// pointing straight down +y with their point on the hotspot. The sword's
// shine runs up the blade and a star flashes at its point; the slice sways
// and sparkles; an ink drop swells at the quill's nib and falls.

#include <algorithm>
#include <cmath>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "motion/sig/design_helpers.h"
#include "motion/sig/drawing_terms.h"
#include "motion/sig/designs.h"
#include "motion/sig/sig_paths.h"

namespace sig {

namespace {

using terms::clamp01;
using terms::cut_byte;
using terms::radial;
using terms::smooth;
using terms::two_pi;
using terms::loop_phase;
using motion::rgba;

// The span views the list's storage, which lasts only for the call, so the path is built before
// the function returns.
raster::Path polygon(std::initializer_list<raster::Point> points) {
    return motion::polygon_path(std::span<const raster::Point>(points.begin(), points.size()));
}

raster::Path rounded(std::initializer_list<raster::Point> points, float r) {
    return rounded_polygon_path(std::span<const raster::Point>(points.begin(), points.size()), r);
}

// A two-point path, used only for strokes.
raster::Path line(float x0, float y0, float x1, float y1) { return polygon({{x0, y0}, {x1, y1}}); }

// The radius is floored at 0.0005, so a size scaled toward zero still yields a circle. The result
// of push_circle is discarded.
raster::Path circle(float x, float y, float r) {
    raster::Path p;
    (void)p.push_circle(x, y, std::max(r, 0.0005f));
    return p;
}

// Centre and radius in the slice's own frame, before the sway.
struct Topping {
    float x, y, r;
};

constexpr Topping oil_spots[] = {
    {0.06f, 0.3f, 0.02f},
    {-0.12f, 0.66f, 0.024f},
    {0.18f, 0.75f, 0.018f},
    {-0.04f, 0.82f, 0.016f},
};

// The one at y 0.18, nearest the point, is the smallest, since the slice is only about ±0.066 wide
// there.
constexpr Topping pepperoni[] = {
    {0.0f, 0.42f, 0.075f},
    {0.13f, 0.66f, 0.07f},
    {-0.14f, 0.78f, 0.065f},
    {-0.03f, 0.18f, 0.045f},
};

}  // namespace

void draw_sword(motion::Canvas& canvas, float t) {
    // t passes through loop_phase before every phase window below.
    t = loop_phase(t);
    const motion::Pen pen(canvas, object_lean);

    const raster::Path blade = polygon({{0.0f, 0.0f}, {0.062f, 0.13f}, {0.062f, 0.72f}, {-0.062f, 0.72f}, {-0.062f, 0.13f}});
    const raster::Path guard = rounded({{-0.17f, 0.715f}, {0.17f, 0.715f}, {0.17f, 0.775f}, {-0.17f, 0.775f}}, 0.025f);
    const raster::Path grip = rounded({{-0.032f, 0.77f}, {0.032f, 0.77f}, {0.032f, 1.0f}, {-0.032f, 1.0f}}, 0.01f);
    const raster::Path pommel = circle(0.0f, 1.035f, 0.048f);

    for (const raster::Path* p : {&blade, &guard, &grip, &pommel}) standard_shadow(pen, *p);

    // Two flat halves, the left catching the light.
    const motion::ColorStop lit[] = {{0.0f, rgba(0xFC, 0xFD, 0xFF)}, {1.0f, rgba(0xD6, 0xDE, 0xEA)}};
    pen.fill_shader(polygon({{0.0f, 0.0f}, {0.0f, 0.72f}, {-0.062f, 0.72f}, {-0.062f, 0.13f}}),
                    motion::linear_shader({0.0f, 0.0f}, {0.0f, 0.72f}, lit));
    const motion::ColorStop dark[] = {{0.0f, rgba(0xC4, 0xCE, 0xDE)}, {1.0f, rgba(0x8C, 0x98, 0xAC)}};
    pen.fill_shader(polygon({{0.0f, 0.0f}, {0.062f, 0.13f}, {0.062f, 0.72f}, {0.0f, 0.72f}}),
                    motion::linear_shader({0.0f, 0.0f}, {0.0f, 0.72f}, dark));
    pen.stroke(line(0.0f, 0.2f, 0.0f, 0.7f), rgba(0x78, 0x84, 0x98, 200), 0.016f);

    // Runs from the guard (y 0.75) past the point (y −0.05) in the first half.
    const float s = smooth(clamp01(2.0f * t));
    if (s > 0.0f && s < 1.0f) {
        const float yc = 0.75f - 0.8f * s;
        // The height comes from the gradient's own edges, so the band and its fade match. The band
        // is skipped if the rectangle cannot be built.
        if (auto r = raster::Path::rect(-0.1f, yc - 0.08f, 0.2f, (yc + 0.08f) - (yc - 0.08f)); r.ok()) {
            const motion::ColorStop shine[] = {{0.0f, rgba(0xFF, 0xFF, 0xFF, 0)},
                                               {0.5f, rgba(0xFF, 0xFF, 0xFF, 220)},
                                               {1.0f, rgba(0xFF, 0xFF, 0xFF, 0)}};
            pen.fill_shader_clipped(blade, r.value(),
                                    motion::linear_shader({0.0f, yc - 0.08f}, {0.0f, yc + 0.08f}, shine));
        }
    }
    pen.stroke(blade, rgba(0x28, 0x2E, 0x3C, 190), 0.022f);

    const motion::ColorStop gold[] = {
        {0.0f, rgba(0xFF, 0xE8, 0x8C)}, {0.5f, rgba(0xDE, 0xA2, 0x28)}, {1.0f, rgba(0x96, 0x60, 0x0E)}};
    pen.fill_shader(guard, motion::linear_shader({0.0f, 0.715f}, {0.0f, 0.775f}, gold));
    pen.stroke(guard, rgba(0x5A, 0x38, 0x06, 200), 0.016f);

    const motion::ColorStop leather[] = {{0.0f, rgba(0x96, 0x56, 0x34)}, {1.0f, rgba(0x50, 0x28, 0x16)}};
    pen.fill_shader(grip, motion::linear_shader({-0.032f, 0.0f}, {0.032f, 0.0f}, leather));
    for (int j = 0; j < 6; ++j) {
        const float y = 0.79f + 0.035f * float(j);
        pen.stroke_clipped(grip, line(-0.04f, y, 0.04f, y + 0.025f), rgba(0x32, 0x18, 0x0C, 200), 0.01f);
    }
    pen.stroke(grip, rgba(0x32, 0x18, 0x0C, 200), 0.014f);

    const motion::ColorStop ball[] = {
        {0.0f, rgba(0xFF, 0xEC, 0xA0)}, {0.6f, rgba(0xDE, 0xA2, 0x28)}, {1.0f, rgba(0x96, 0x60, 0x0E)}};
    pen.fill_shader(pommel, radial({-0.015f, 1.02f}, 0.07f, ball));
    pen.stroke(pommel, rgba(0x5A, 0x38, 0x06, 200), 0.016f);

    // Rises over 0.42 … 0.52, holds until 0.55, gone by 0.75. The divisors
    // are the single-precision differences 0.52 − 0.42 and 0.75 − 0.55.
    const float f = smooth(clamp01((t - 0.42f) / 0.099999994f)) * (1.0f - smooth(clamp01((t - 0.55f) / 0.19999999f)));
    if (f > 0.0f) {
        // Upright: the star's points stay on the screen's axes.
        const motion::Pen upright(canvas);
        const raster::Path star = sparkle_path(0.0f, 0.0f, 0.085f * f);
        upright.shadow(star, 0.0f, 0.0f, 0.02f, rgba(0x78, 0xAA, 0xFF, cut_byte(200.0f * f)));
        upright.fill(star, rgba(0xFF, 0xFF, 0xFF, cut_byte(255.0f * f)));
    }
}

void draw_pizza(motion::Canvas& canvas, float t) {
    t = loop_phase(t);
    // Sways 2° either side of the object lean once per loop.
    const float degrees = 2.0f * std::sin(two_pi * t) - 42.0f;
    // 0.017453292 is π/180, which turns degrees into the radians that rotation takes.
    const motion::Pen pen(canvas, rotation(degrees * 0.017453292f));

    // A triangle with its point at the origin and its base at y 0.9, half-width 0.33, with corners
    // rounded by 0.02.
    const raster::Path slice = rounded({{0.0f, 0.0f}, {0.33f, 0.9f}, {-0.33f, 0.9f}}, 0.02f);
    // The crust crosses the wide end from about y 0.8 to 1.0 and spills past the slice's sides,
    // out to ±0.36 … 0.38.
    raster::Path crust;
    crust.move_to(-0.36f, 0.86f);
    crust.quad_to(0.0f, 0.8f, 0.36f, 0.86f);
    crust.quad_to(0.38f, 0.98f, 0.3f, 1.0f);
    crust.quad_to(0.0f, 0.95f, -0.3f, 1.0f);
    crust.quad_to(-0.38f, 0.98f, -0.36f, 0.86f);
    crust.close();

    // Both shadows go down before any fill, so neither shades the other part.
    standard_shadow(pen, slice);
    standard_shadow(pen, crust);

    const motion::ColorStop cheese[] = {{0.0f, rgba(0xFF, 0xE4, 0x78)}, {1.0f, rgba(0xFA, 0xB0, 0x32)}};
    pen.fill_shader(slice, motion::linear_shader({-0.2f, 0.2f}, {0.3f, 0.9f}, cheese));

    // Oil spots go down before the pepperoni, so the pepperoni covers any overlap.
    for (const auto& [x, y, r] : oil_spots) {
        pen.fill_shader_clipped(slice, circle(x, y, r), raster::Shader::solid(motion::raster_color(rgba(0xDC, 0x82, 0x1E, 130))));
    }
    const motion::ColorStop meat[] = {{0.0f, rgba(0xEC, 0x50, 0x3C)}, {1.0f, rgba(0xAA, 0x1E, 0x18)}};
    const raster::Shader pit = raster::Shader::solid(motion::raster_color(rgba(0x78, 0x0A, 0x0A, 160)));
    // Each pepperoni is a radial gradient lit from 0.3r up and to the left of its centre, with
    // radius 1.3r. Two darker pits are then placed and sized in units of r, all clipped to the
    // cheese.
    for (const auto& [x, y, r] : pepperoni) {
        pen.fill_shader_clipped(slice, circle(x, y, r), radial({x - 0.3f * r, y - 0.3f * r}, 1.3f * r, meat));
        pen.fill_shader_clipped(slice, circle(x + 0.3f * r, y + 0.1f * r, 0.18f * r), pit);
        pen.fill_shader_clipped(slice, circle(x - 0.25f * r, y + 0.35f * r, 0.14f * r), pit);
    }

    // The crust is filled after the toppings, so it covers any topping that reaches the wide end,
    // such as the one at y 0.78 with r 0.065.
    const motion::ColorStop bread[] = {{0.0f, rgba(0xEC, 0xAA, 0x5A)}, {1.0f, rgba(0xB4, 0x64, 0x28)}};
    pen.fill_shader(crust, motion::linear_shader({0.0f, 0.82f}, {0.0f, 1.0f}, bread));
    pen.stroke(slice, rgba(0xAA, 0x64, 0x14, 200), 0.016f);
    pen.stroke(crust, rgba(0x6E, 0x3C, 0x14, 210), 0.018f);

    // Rises over 0 … 0.1 and fades by 0.3; 0.20000002 is 0.3 − 0.1 in single precision.
    const float k = smooth(clamp01(t / 0.1f)) * (1.0f - smooth(clamp01((t - 0.1f) / 0.20000002f)));
    // The sparkle sits on the cheese at (0.07, 0.56), and its size and alpha follow k.
    if (k > 0.0f) pen.fill(sparkle_path(0.07f, 0.56f, 0.07f * k), rgba(0xFF, 0xFF, 0xFF, cut_byte(255.0f * k)));
}

void draw_quill(motion::Canvas& canvas, float t) {
    t = loop_phase(t);
    const motion::Pen pen(canvas, object_lean);

    // Point at the origin, widening to ±0.035 at y 0.17.
    raster::Path nib;
    nib.move_to(0.0f, 0.0f);
    nib.quad_to(0.04f, 0.08f, 0.035f, 0.17f);
    nib.line_to(-0.035f, 0.17f);
    nib.quad_to(-0.04f, 0.08f, 0.0f, 0.0f);
    nib.close();
    // The vane runs from y 0.2 to its tip at (0.05, 1.12) and bulges further right than left.
    raster::Path feather;
    feather.move_to(0.0f, 0.2f);
    feather.cubic_to(0.2f, 0.32f, 0.24f, 0.75f, 0.05f, 1.12f);
    feather.cubic_to(-0.04f, 1.0f, -0.14f, 0.7f, -0.12f, 0.5f);
    feather.cubic_to(-0.1f, 0.36f, -0.04f, 0.26f, 0.0f, 0.2f);
    feather.close();

    standard_shadow(pen, feather);
    standard_shadow(pen, nib);

    const motion::ColorStop vane[] = {
        {0.0f, rgba(0xFF, 0xFF, 0xFF)}, {0.6f, rgba(0xE8, 0xEC, 0xF6)}, {1.0f, rgba(0xBE, 0xC8, 0xDE)}};
    pen.fill_shader(feather, motion::linear_shader({-0.12f, 0.0f}, {0.22f, 0.0f}, vane));
    // Sixteen barb pairs from y 0.3 to 1.05. Right barbs drop 0.12 over 0.24, left barbs drop 0.1
    // over 0.16, and all are clipped to the vane.
    for (int i = 0; i < 16; ++i) {
        const float y = 0.3f + 0.05f * float(i);
        pen.stroke_clipped(feather, line(0.01f, y, 0.25f, y + 0.12f), rgba(0x96, 0xA0, 0xBE, 120), 0.007f);
        pen.stroke_clipped(feather, line(0.01f, y, -0.15f, y + 0.1f), rgba(0x96, 0xA0, 0xBE, 100), 0.007f);
    }
    // An open path that is only stroked, running from inside the nib (y 0.16) to past the vane tip
    // (y 1.14).
    raster::Path shaft;
    shaft.move_to(0.0f, 0.16f);
    shaft.cubic_to(0.02f, 0.5f, 0.04f, 0.8f, 0.05f, 1.14f);
    pen.stroke(shaft, rgba(0xA0, 0x96, 0x82), 0.018f);
    pen.stroke(feather, rgba(0x46, 0x50, 0x6E, 190), 0.016f);

    const motion::ColorStop brass[] = {
        {0.0f, rgba(0xFF, 0xE6, 0x96)}, {0.5f, rgba(0xD6, 0xA0, 0x32)}, {1.0f, rgba(0x8C, 0x60, 0x14)}};
    pen.fill_shader(nib, motion::linear_shader({-0.035f, 0.0f}, {0.035f, 0.0f}, brass));
    // A dark line down the nib's centre, ending in a small dot at y 0.115.
    pen.stroke(line(0.0f, 0.02f, 0.0f, 0.11f), rgba(0x50, 0x32, 0x0A, 220), 0.008f);
    pen.fill(circle(0.0f, 0.115f, 0.01f), rgba(0x50, 0x32, 0x0A));
    pen.stroke(nib, rgba(0x50, 0x32, 0x0A, 220), 0.012f);

    // The drop swells until 0.55, falls (accelerating) after, fades over
    // 0.8 … 0.97 and is gone until the loop restarts it at the nib.
    if (t < 0.97f) {
        const motion::Pen upright(canvas);  // hangs straight down whatever the lean
        // g drives the swelling over t 0 … 0.55 and u drives the fall over 0.55 … 1, each held
        // within 0 … 1.
        const float g = clamp01(t / 0.55f);
        const float u = clamp01((t - 0.55f) / 0.45f);
        // The radius is 0.012 plus up to 0.03 as the drop swells.
        const float r = 0.012f + 0.03f * smooth(g);
        const float su = smooth(u);
        // Squaring su makes the fall speed up. For example, su = 0.5 puts the drop at y = 0.02 +
        // 0.5·0.25 = 0.145, and su = 1 puts it at 0.52.
        const float y = 0.02f + 0.5f * su * su;
        // a fades across t 0.8 … 0.97 and scales both the drop's alpha and its highlight's alpha.
        const float a = clamp01(1.0f - smooth(clamp01((t - 0.8f) / 0.17000002f)));
        raster::Path drop;
        // A teardrop around (0, y) with its tip 1.8r above and its sides at ±r. Controls at y +
        // 1.1r bring the bottom curve down to y + 0.85r.
        drop.move_to(0.0f, y - 1.8f * r);
        drop.cubic_to(0.6f * r, y - r, r, y - 0.2f * r, r, y + 0.1f * r);
        drop.cubic_to(r, y + 1.1f * r, -r, y + 1.1f * r, -r, y + 0.1f * r);
        drop.cubic_to(-r, y - 0.2f * r, -0.6f * r, y - r, 0.0f, y - 1.8f * r);
        drop.close();
        // The alpha 255·a is rounded to a byte. The highlight below uses 200·a.
        upright.fill(drop, rgba(0x14, 0x1E, 0x46, std::uint8_t(std::round(255.0f * a))));
        // A small highlight 0.35r to the left of the drop's centre line.
        upright.fill(circle(-0.35f * r, y, 0.25f * r), rgba(0xFF, 0xFF, 0xFF, std::uint8_t(std::round(200.0f * a))));
    }
}

}  // namespace sig

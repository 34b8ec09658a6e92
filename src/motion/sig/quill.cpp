// "Ink Quill": a quill modelled pointing straight down +y with its nib on the
// hotspot; an ink drop swells at the nib and falls.

#include <cmath>
#include <cstdint>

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
using terms::line;
using terms::fract_floor;
using terms::smooth_step;
using terms::smooth_step_unclamped;
using motion::rgba;

}  // namespace

void draw_quill(motion::Canvas& canvas, float t) {
    // Wraps t to [0, 1), so the drop's timing below repeats every loop.
    t = fract_floor(t);
    const motion::Pen pen(canvas, object_lean);

    // The brass nib runs from the hotspot to y 0.17, with half-width 0.035.
    raster::Path nib;
    nib.move_to(0.0f, 0.0f);
    nib.quad_to(0.04f, 0.08f, 0.035f, 0.17f);
    nib.line_to(-0.035f, 0.17f);
    nib.quad_to(-0.04f, 0.08f, 0.0f, 0.0f);
    nib.close();
    // The vane runs from y 0.2 to its tip at (0.05, 1.12) and is fuller on the right.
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
    // Sixteen barb pairs, 0.05 apart, run from y 0.3 to 1.05 and are clipped to the vane; the
    // right barbs reach farther than the left.
    for (int i = 0; i < 16; ++i) {
        const float y = 0.3f + 0.05f * float(i);
        pen.stroke_clipped(feather, line({0.01f, y}, {0.25f, y + 0.12f}), rgba(0x96, 0xA0, 0xBE, 120), 0.007f);
        pen.stroke_clipped(feather, line({0.01f, y}, {-0.15f, y + 0.1f}), rgba(0x96, 0xA0, 0xBE, 100), 0.007f);
    }
    // An open path that is only stroked; it starts at 0.16, inside the nib, so the nib drawn later
    // covers its end.
    raster::Path shaft;
    shaft.move_to(0.0f, 0.16f);
    shaft.cubic_to(0.02f, 0.5f, 0.04f, 0.8f, 0.05f, 1.14f);
    pen.stroke(shaft, rgba(0xA0, 0x96, 0x82), 0.018f);
    pen.stroke(feather, rgba(0x46, 0x50, 0x6E, 190), 0.016f);

    const motion::ColorStop brass[] = {
        {0.0f, rgba(0xFF, 0xE6, 0x96)}, {0.5f, rgba(0xD6, 0xA0, 0x32)}, {1.0f, rgba(0x8C, 0x60, 0x14)}};
    pen.fill_shader(nib, motion::linear_shader({-0.035f, 0.0f}, {0.035f, 0.0f}, brass));
    pen.stroke(line({0.0f, 0.02f}, {0.0f, 0.11f}), rgba(0x50, 0x32, 0x0A, 220), 0.008f);
    pen.fill(circle(0.0f, 0.115f, 0.01f), rgba(0x50, 0x32, 0x0A));
    pen.stroke(nib, rgba(0x50, 0x32, 0x0A, 220), 0.012f);

    // The drop swells until 0.55, falls (accelerating) after, fades over
    // 0.8 … 0.97 and is gone until the loop restarts it at the nib.
    if (t < 0.97f) {
        // This frame has no lean, so the drop falls straight down. Both frames share the hotspot,
        // where the nib's tip lies.
        const motion::Pen upright(canvas);  // hangs straight down whatever the lean
        // g rises from 0 to 1 over t 0 … 0.55; u stays 0 until t = 0.55 and reaches 1 at t = 1.
        const float g = clamp01(t / 0.55f);
        const float u = clamp01((t - 0.55f) / 0.45f);
        // The radius swells from 0.012 with g, then holds once g clamps at 1.
        const float r = 0.012f + 0.03f * smooth_step_unclamped(g);
        const float su = smooth_step_unclamped(u);
        // Squaring the eased fall makes the drop speed up as it goes.
        const float y = 0.02f + 0.5f * su * su;
        // 0.17000002 is 0.97 − 0.8 in single precision, so the fade ends as drawing stops at t =
        // 0.97.
        const float a = clamp01(1.0f - smooth_step((t - 0.8f) / 0.17000002f));
        raster::Path drop;
        // A teardrop with its point 1.8 r above y and a round bottom reaching about 0.85 r below
        // it.
        drop.move_to(0.0f, y - 1.8f * r);
        drop.cubic_to(0.6f * r, y - r, r, y - 0.2f * r, r, y + 0.1f * r);
        drop.cubic_to(r, y + 1.1f * r, -r, y + 1.1f * r, -r, y + 0.1f * r);
        drop.cubic_to(-r, y - 0.2f * r, -0.6f * r, y - r, 0.0f, y - 1.8f * r);
        drop.close();
        upright.fill(drop, rgba(0x14, 0x1E, 0x46, std::uint8_t(std::round(255.0f * a))));
        upright.fill(circle(-0.35f * r, y, 0.25f * r), rgba(0xFF, 0xFF, 0xFF, std::uint8_t(std::round(200.0f * a))));
    }
}

}  // namespace sig

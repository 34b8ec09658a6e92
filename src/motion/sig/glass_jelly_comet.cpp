// Frosted Glass, Jelly and Comet. Glass and Jelly paint the arrow
// silhouette (or this thread's override shape) with a finish of their own;
// Comet draws a glowing head on the hotspot with a tail streaming to the
// lower right.

#include <algorithm>
#include <cmath>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "motion/sig/arrow.h"
#include "motion/sig/design_helpers.h"
#include "motion/sig/drawing_terms.h"
#include "motion/sig/designs.h"

namespace sig {

namespace {

using terms::clamp01;
using terms::radial;
using terms::smooth;
using terms::two_pi;
using terms::loop_phase;
using motion::rgba;

struct TailLayer {
    float half_width;
    float length;
    std::uint32_t colour;
};

// Widest and faintest first; the index is also the layer's sway phase.
constexpr TailLayer comet_tail[] = {
    {0.13f, 1.05f, rgba(0x5A, 0x8C, 0xFF, 110)},
    {0.09f, 0.95f, rgba(0x96, 0x6E, 0xFF, 140)},
    {0.05f, 0.85f, rgba(0xC8, 0xF0, 0xFF, 200)},
};

}  // namespace

void draw_glass(motion::Canvas& canvas, float t) {
    t = loop_phase(t);
    const motion::Pen pen(canvas);
    const raster::Path a = arrow_path();

    pen.shadow(a, 0.03f, 0.06f, 0.05f, rgba(0x0A, 0x14, 0x28, 90));
    const motion::ColorStop body[] = {{0.0f, rgba(0xFF, 0xFF, 0xFF, 200)},
                                      {0.55f, rgba(0xD6, 0xE6, 0xFF, 140)},
                                      {1.0f, rgba(0xAA, 0xC4, 0xF0, 120)}};
    pen.fill_shader(a, motion::linear_shader({0.0f, 0.0f}, {0.55f, 0.95f}, body));
    const motion::ColorStop sheen[] = {{0.0f, rgba(0xFF, 0xFF, 0xFF, 150)}, {1.0f, rgba(0xFF, 0xFF, 0xFF, 0)}};
    pen.fill_shader_clipped(a, a, radial({0.08f, 0.16f}, 0.55f, sheen));
    const motion::ColorStop tint[] = {{0.0f, rgba(0x78, 0xA0, 0xE6, 0)}, {1.0f, rgba(0x5A, 0x82, 0xDC, 110)}};
    pen.fill_shader_clipped(a, a, motion::linear_shader({0.0f, 0.6f}, {0.0f, 1.0f}, tint));

    // The band runs along x + y = c, but its gradient depends on x alone, so
    // only the part with |y| < 0.27 lights up: a glint over the upper arrow.
    const float s = smooth(clamp01((t - 0.05f) * 2.0f));
    if (s > 0.0f && s < 1.0f) {
        const float c = 2.2f * s - 0.4f;
        const raster::Point strip[] = {
            {c + 1.89f, -2.0f}, {c + 2.11f, -2.0f}, {c - 1.89f, 2.0f}, {c - 2.11f, 2.0f}};
        const motion::ColorStop band[] = {{0.0f, rgba(0xFF, 0xFF, 0xFF, 0)},
                                          {0.5f, rgba(0xFF, 0xFF, 0xFF, 170)},
                                          {1.0f, rgba(0xFF, 0xFF, 0xFF, 0)}};
        pen.fill_shader_clipped(a, motion::polygon_path(strip),
                                motion::linear_shader({c - 0.16f, 0.0f}, {c + 0.16f, 0.0f}, band));
    }

    pen.stroke(a, rgba(0x28, 0x3C, 0x64, 170), 0.05f);
    pen.stroke(a, rgba(0xFF, 0xFF, 0xFF, 235), 0.022f);
}

void draw_jelly(motion::Canvas& canvas, float t) {
    t = loop_phase(t);
    // One swing per loop, flattened in its middle by the second harmonic.
    const float e = (0.4f * std::cos(12.566371f * t) + 0.6f) * std::sin(two_pi * t);
    // Squash and stretch about the hotspot: wider while shorter.
    const motion::Pen pen(canvas, raster::Transform{1.0f + 0.045f * e, 0.0f, 0.0f, 1.0f - 0.035f * e, 0.0f, 0.0f});
    const raster::Path a = arrow_path();

    pen.shadow(a, 0.03f, 0.07f, 0.06f, rgba(0x78, 0x00, 0x3C, 90));
    const motion::ColorStop body[] = {
        {0.0f, rgba(0xFF, 0x96, 0xC4)}, {0.6f, rgba(0xF6, 0x40, 0x8C)}, {1.0f, rgba(0xC8, 0x1E, 0x6E)}};
    pen.fill_shader(a, motion::linear_shader({0.0f, 0.0f}, {0.45f, 1.0f}, body));
    const motion::ColorStop shade[] = {{0.0f, rgba(0x96, 0x00, 0x46, 0)}, {1.0f, rgba(0x96, 0x00, 0x46, 120)}};
    pen.fill_shader_clipped(a, a, motion::linear_shader({0.0f, 0.55f}, {0.1f, 1.0f}, shade));
    const motion::ColorStop glow[] = {{0.0f, rgba(0xFF, 0xC8, 0xE6, 120)}, {1.0f, rgba(0xFF, 0xC8, 0xE6, 0)}};
    pen.fill_shader_clipped(a, a, radial({0.3f, 0.86f}, 0.18f, glow));

    raster::Path highlight;
    highlight.move_to(0.06f, 0.12f);
    highlight.quad_to(0.07f, 0.5f, 0.11f, 0.6f);
    highlight.quad_to(0.16f, 0.45f, 0.36f, 0.43f);
    highlight.quad_to(0.18f, 0.27f, 0.06f, 0.12f);
    highlight.close();
    const motion::ColorStop gloss[] = {{0.0f, rgba(0xFF, 0xFF, 0xFF, 230)}, {1.0f, rgba(0xFF, 0xFF, 0xFF, 40)}};
    pen.fill_shader_clipped(a, highlight, motion::linear_shader({0.06f, 0.12f}, {0.2f, 0.6f}, gloss));

    if (auto bubble = raster::Path::oval(0.030000001f, 0.102f, 0.03f, 0.056f); bubble.ok()) {
        pen.fill(bubble.value(), rgba(0xFF, 0xFF, 0xFF, 240));
    }
    pen.stroke(a, rgba(0x8C, 0x0A, 0x50, 230), 0.035f);
}

void draw_comet(motion::Canvas& canvas, float t) {
    t = loop_phase(t);
    // Modelled with the head on the hotspot and the tail down +y; the −45°
    // turn streams it toward the lower right.
    const motion::Pen pen(canvas, raster::Transform{0.70710677f, 0.70710677f, -0.70710677f, 0.70710677f, 0.0f, 0.0f});

    for (int k = 0; k < 3; ++k) {
        const auto& [w, h, colour] = comet_tail[k];
        const float o = 0.02f * std::sin(float(k) + two_pi * t);
        raster::Path tail;
        tail.move_to(-w, 0.0f);
        tail.cubic_to(-w, 0.3f * h, o - 0.01f, 0.7f * h, o, h);
        tail.cubic_to(o + 0.01f, 0.7f * h, w, 0.3f * h, w, 0.0f);
        tail.close();
        const motion::ColorStop fade[] = {{0.0f, colour}, {1.0f, motion::with_alpha(colour, 0)}};
        pen.fill_shader(tail, motion::linear_shader({0.0f, 0.0f}, {0.0f, h}, fade));
    }

    // Eight sparkles an eighth of a loop apart, each born at the head and
    // gone (alpha 0, radius 0) by the time its age wraps.
    for (int j = 0; j < 8; ++j) {
        const float x = 0.125f * float(j) + t;
        const float p = x - std::trunc(x);
        const float cx = (1.0f - 0.5f * p) * 0.09f * std::sin(2.3f * float(j));
        const float cy = 0.1f + 0.85f * p;
        const auto alpha = std::uint8_t(std::round(255.0f * clamp01(1.0f - p)));
        pen.fill(sparkle_path(cx, cy, 0.03f * (1.0f - p)), rgba(0xFF, 0xFF, 0xFF, alpha));
    }

    const float k = 1.0f + 0.08f * std::sin(2.0f * (two_pi * t));
    if (auto head = raster::Path::circle(0.0f, 0.02f, std::max(0.09f * k, 0.0005f)); head.ok()) {
        pen.shadow(head.value(), 0.0f, 0.0f, 0.1f, rgba(0x78, 0xAA, 0xFF, 230));
        const motion::ColorStop glow[] = {
            {0.0f, rgba(0xFF, 0xFF, 0xFF)}, {0.6f, rgba(0xC8, 0xE6, 0xFF)}, {1.0f, rgba(0x78, 0xAA, 0xFF)}};
        pen.fill_shader(head.value(), radial({-0.02f, 0.0f}, 0.1f * k, glow));
        pen.stroke(head.value(), rgba(0x28, 0x3C, 0x8C, 160), 0.014f);
    }
}

}  // namespace sig

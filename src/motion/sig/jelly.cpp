// Jelly: the arrow silhouette (or this thread's override shape) as glossy
// pink jelly that squashes and stretches about the hotspot once a loop.

#include <cmath>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/arrow.h"
#include "motion/kit/drawing_terms.h"
#include "motion/pen.h"
#include "motion/sig/designs.h"

namespace sig {

namespace {

using terms::radial;
using terms::two_pi;
using terms::fract_floor;
using motion::rgba;

}  // namespace

void draw_jelly(motion::Canvas& canvas, float t) {
    t = fract_floor(t);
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

}  // namespace sig

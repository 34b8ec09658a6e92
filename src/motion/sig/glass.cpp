// Frosted Glass: the arrow silhouette (or this thread's override shape) as
// pale frosted glass with a white rim, a glint crossing its upper part early
// in the loop.

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/arrow.h"
#include "motion/kit/drawing_terms.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "motion/sig/designs.h"

namespace sig {

namespace {

using terms::clamp01;
using terms::radial;
using terms::smooth_step;
using terms::fract_floor;
using motion::rgba;

}  // namespace

void draw_glass(motion::Canvas& canvas, float t) {
    t = fract_floor(t);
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
    const float s = smooth_step((t - 0.05f) * 2.0f);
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

}  // namespace sig

// "Knight's Sword": a leaning sword modelled pointing straight down +y with
// its point on the hotspot. A shine runs up the blade and a star flashes at
// its point.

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
using terms::line;
using terms::fract_floor;
using terms::polygon;
using terms::radial;
using terms::rounded;
using terms::smooth_step;
using motion::rgba;

}  // namespace

// t passes through fract_floor first, so the shine and star windows below test that value.
void draw_sword(motion::Canvas& canvas, float t) {
    t = fract_floor(t);
    const motion::Pen pen(canvas, object_lean);

    // Point at the origin, half-width 0.062 from y 0.13 to 0.72, where the guard (y 0.715 … 0.775)
    // overlaps its end.
    const raster::Path blade = polygon({{0.0f, 0.0f}, {0.062f, 0.13f}, {0.062f, 0.72f}, {-0.062f, 0.72f}, {-0.062f, 0.13f}});
    const raster::Path guard = rounded({{-0.17f, 0.715f}, {0.17f, 0.715f}, {0.17f, 0.775f}, {-0.17f, 0.775f}}, 0.025f);
    const raster::Path grip = rounded({{-0.032f, 0.77f}, {0.032f, 0.77f}, {0.032f, 1.0f}, {-0.032f, 1.0f}}, 0.01f);
    const raster::Path pommel = circle(0.0f, 1.035f, 0.048f);

    // All four shadows go down first, so none falls across a part drawn later.
    for (const raster::Path* p : {&blade, &guard, &grip, &pommel}) standard_shadow(pen, *p);

    // Two flat halves, the left catching the light.
    const motion::ColorStop lit[] = {{0.0f, rgba(0xFC, 0xFD, 0xFF)}, {1.0f, rgba(0xD6, 0xDE, 0xEA)}};
    // This is the left half, from the centre line to the left edge. Together with the right half
    // filled next, the two cover the blade exactly.
    pen.fill_shader(polygon({{0.0f, 0.0f}, {0.0f, 0.72f}, {-0.062f, 0.72f}, {-0.062f, 0.13f}}),
                    motion::linear_shader({0.0f, 0.0f}, {0.0f, 0.72f}, lit));
    const motion::ColorStop dark[] = {{0.0f, rgba(0xC4, 0xCE, 0xDE)}, {1.0f, rgba(0x8C, 0x98, 0xAC)}};
    pen.fill_shader(polygon({{0.0f, 0.0f}, {0.062f, 0.13f}, {0.062f, 0.72f}, {0.0f, 0.72f}}),
                    motion::linear_shader({0.0f, 0.0f}, {0.0f, 0.72f}, dark));
    pen.stroke(line({0.0f, 0.2f}, {0.0f, 0.7f}), rgba(0x78, 0x84, 0x98, 200), 0.016f);

    // Runs from the guard (y 0.75) past the point (y −0.05) in the first half.
    const float s = smooth_step(2.0f * t);
    // The band is drawn only strictly between rest states, so nothing shows when s is 0 or 1. For
    // example, s = 0.5 puts the band at yc = 0.75 − 0.4 = 0.35.
    if (s > 0.0f && s < 1.0f) {
        const float yc = 0.75f - 0.8f * s;
        // The height comes from the same two edges the gradient uses, so the band and its fade
        // span match. The band is skipped if the rectangle cannot be built.
        if (auto r = raster::Path::rect(-0.1f, yc - 0.08f, 0.2f, (yc + 0.08f) - (yc - 0.08f)); r.ok()) {
            const motion::ColorStop shine[] = {{0.0f, rgba(0xFF, 0xFF, 0xFF, 0)},
                                               {0.5f, rgba(0xFF, 0xFF, 0xFF, 220)},
                                               {1.0f, rgba(0xFF, 0xFF, 0xFF, 0)}};
            // Clipped to the blade, so the 0.2-wide band never shows beyond the blade's edges.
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
    // Six diagonal wraps at y 0.79 … 0.965, each dropping 0.025 across, clipped to the grip.
    for (int j = 0; j < 6; ++j) {
        const float y = 0.79f + 0.035f * float(j);
        pen.stroke_clipped(grip, line({-0.04f, y}, {0.04f, y + 0.025f}), rgba(0x32, 0x18, 0x0C, 200), 0.01f);
    }
    pen.stroke(grip, rgba(0x32, 0x18, 0x0C, 200), 0.014f);

    const motion::ColorStop ball[] = {
        {0.0f, rgba(0xFF, 0xEC, 0xA0)}, {0.6f, rgba(0xDE, 0xA2, 0x28)}, {1.0f, rgba(0x96, 0x60, 0x0E)}};
    // The highlight is offset up and to the left of the pommel centre (0, 1.035).
    pen.fill_shader(pommel, radial({-0.015f, 1.02f}, 0.07f, ball));
    pen.stroke(pommel, rgba(0x5A, 0x38, 0x06, 200), 0.016f);

    // Rises over 0.42 … 0.52, holds until 0.55, gone by 0.75. The divisors
    // are the single-precision differences 0.52 − 0.42 and 0.75 − 0.55.
    const float f = smooth_step((t - 0.42f) / 0.099999994f) * (1.0f - smooth_step((t - 0.55f) / 0.19999999f));
    if (f > 0.0f) {
        // Upright: the star's points stay on the screen's axes.
        const motion::Pen upright(canvas);
        const raster::Path star = sparkle_path(0.0f, 0.0f, 0.085f * f);
        // A blue glow with no offset and alpha 200·f sits under the white star, whose alpha is
        // 255·f.
        upright.shadow(star, 0.0f, 0.0f, 0.02f, rgba(0x78, 0xAA, 0xFF, cut_byte(200.0f * f)));
        upright.fill(star, rgba(0xFF, 0xFF, 0xFF, cut_byte(255.0f * f)));
    }
}

}  // namespace sig

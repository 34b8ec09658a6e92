// "Liquid Cooling" of the Tech Lab collection: the plain arrow as glass with
// a coolant loop, dashes flowing along the tube and bubbles rising. Drawn
// with the identity pen, in design units.

#include "motion/tech/liquid_cooling.h"

#include <algorithm>
#include <cstdint>

#include "motion/color.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/kit/pack_helpers.h"
#include "motion/tech/designs.h"
#include "motion/tech/tech_lab_helpers.h"

namespace tech {

using namespace sig::terms;

raster::Path coolant_loop_path() {
    raster::Path p;
    p.move_to(0.05f, 0.16f);
    p.line_to(0.05f, 0.62f);
    p.quad_to(0.05f, 0.7f, 0.13f, 0.66f);
    p.line_to(0.4f, 0.5f);
    p.quad_to(0.45f, 0.45f, 0.38f, 0.42f);
    p.line_to(0.08f, 0.14f);
    return p;
}

void draw_liquid_cooling(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();
    const raster::Path tube = coolant_loop_path();

    glass_body(pen, arrow, hex(0x96DCF0));
    pen.shadow(stroke_to_path(tube, 0.06f), 0.0f, 0.0f, 0.04f, hex(0x00C8FF, 0x8C));
    pen.stroke_clipped(arrow, tube, hex(0x0096C8), 0.05f);
    pen.stroke_clipped(arrow, tube, hex(0x3CE6FF), 0.03f);
    // 1.4 units a loop is not a whole number of 0.12-unit periods: the
    // dashes step back 0.08 at the seam, which reads as flow, not a jump.
    pen.stroke_dashed(tube, hex(0xE6FFFF, 0xE6), 0.012f, 0.04f, 0.08f, -1.4f * t);

    for (std::uint32_t i = 0; i < 5; ++i) {
        const std::uint32_t s = i * seed_step;
        const float r = fract_trunc(packs::hash_unit(s + 0x432B4896u) + t);
        const float x = 0.36f + 0.06f * packs::hash_unit(s + 0x715609D0u);
        const float radius = std::max(0.01f + 0.006f * packs::hash_unit(s + 0x9F80CB0Au), 0.0005f);
        pen.stroke_clipped(arrow, circle(x, 0.98f - 0.3f * r, radius), hex(0xFFFFFF, alpha_of(0.8f * (1.0f - r))),
                           0.006f);
    }

    outline(pen, arrow, hex(0x004664, 0xE6), hex(0xE6FFFF, 0xEB));
}

}  // namespace tech

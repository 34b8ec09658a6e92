// "Maglev" of the Tech Lab collection: the plain arrow in chrome with a
// glowing stripe, light pulses racing down it. Drawn with the identity pen,
// in design units.

#include "motion/color.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/tech/designs.h"
#include "motion/tech/tech_lab_helpers.h"

namespace tech {

using namespace sig::terms;

void draw_maglev(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    pen.shadow(arrow, 0.0f, 0.08f, 0.06f, hex(0x288CFF, 0x8C));
    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 0.9f},
                                  {{0.0f, hex(0xFAFCFF)},
                                   {0.35f, hex(0x969CAA)},
                                   {0.55f, hex(0xF0F4FA)},
                                   {0.8f, hex(0x5A606E)},
                                   {1.0f, hex(0xC8CEDC)}}));

    const raster::Path stripe = polygon({{0.0f, -0.04f}, {0.08f, -0.04f}, {0.42f, 1.06f}, {0.34f, 1.06f}});
    pen.shadow(stripe, 0.0f, 0.0f, 0.03f, hex(0x28A0FF, 0xA0));
    pen.fill_shader_clipped(arrow, stripe,
                            linear({0.0f, 0.0f}, {0.08f, -0.02f},
                                   {{0.0f, hex(0x1E78FF)}, {0.5f, hex(0xA0E6FF)}, {1.0f, hex(0x1E78FF)}}));

    // Three pulses a third of a pass apart, two passes a loop.
    for (int i = 0; i < 3; ++i) {
        const float u = fract_trunc(float(i) / 3.0f + 2.0f * t);
        const float x = 0.04f + 0.34f * u;
        const float y = -0.02f + 1.06f * u;
        pen.fill_shader_clipped(
            arrow, polygon({{x - 0.04f, y - 0.05f}, {x + 0.04f, y - 0.05f}, {x + 0.03f, y}, {x - 0.05f, y}}),
            solid(hex(0xF0FAFF, alpha_of(0.8f * (1.0f - u)))));
    }

    outline(pen, arrow, hex(0x282C38, 0xF0), hex(0xFFFFFF, 0xE6));
}

}  // namespace tech

// "Floppy Arrow" of the Tech Lab collection: the plain arrow as a diskette
// whose metal shutter slides its window open and shut. Drawn with the
// identity pen.

#include "motion/tech/floppy_arrow.h"

#include "motion/color.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/tech/designs.h"
#include "motion/tech/tech_lab_helpers.h"

namespace tech {

using namespace sig::terms;

// The opening ramp's argument runs 0 … 1 over t = 0.15 … 0.3 and the closing one over 0.6 … 0.75.
// Multiplying them gives a single rise and fall of 0.07 on top of the shut offset 0.03.
float floppy_window_offset(float t) {
    return 0.03f + 0.07f * smooth_step((t - 0.15f) / 0.15f) * (1.0f - smooth_step((t - 0.6f) / 0.15f));
}

void draw_floppy_arrow(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();
    // The offset is computed once per frame and sets where the window is drawn.
    const float m = floppy_window_offset(t);

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, {{0.0f, hex(0x467CEC)}, {1.0f, hex(0x143096)}}));
    // The shutter band covers everything above y = 0.34 inside the arrow. Its gradient runs from
    // light at the top-left to darker toward (0.3, 0.34).
    pen.fill_shader_clipped(
        arrow, rect(-1.0f, -1.0f, 2.0f, 0.34f),
        linear({0.0f, 0.0f}, {0.3f, 0.34f}, {{0.0f, hex(0xF6F8FC)}, {0.5f, hex(0xB8BCC6)}, {1.0f, hex(0x828692)}}));
    // The window is 0.055 wide from x = m, so it slides from 0.03 … 0.085 shut to 0.10 … 0.155
    // open. It stays within y 0.16 … 0.3 of the shutter band.
    pen.fill_shader_clipped(arrow, rounded({{m, 0.16f}, {m + 0.055f, 0.16f}, {m + 0.055f, 0.3f}, {m, 0.3f}}, 0.01f),
                            solid(hex(0x281E18)));
    // A seam is stroked along y = 0.34, the shutter band's lower edge.
    pen.stroke_clipped(arrow, segment({-0.1f, 0.34f}, {0.7f, 0.34f}), hex(0x282C3C, 0xDC), 0.012f);
    pen.fill_shader_clipped(arrow, rounded({{0.13f, 0.48f}, {0.34f, 0.48f}, {0.34f, 0.62f}, {0.13f, 0.62f}}, 0.015f),
                            solid(hex(0xFAFAF6)));
    for (const float y : {0.52f, 0.565f})
        pen.stroke_clipped(arrow, segment({0.16f, y}, {0.3f, y}), hex(0x3C50A0, 0xA0), 0.008f);
    // A small dark square, 0.05 units a side, set at x 0.33 … 0.38, y 0.84 … 0.89.
    pen.fill_shader_clipped(arrow, rect(0.33f, 0.84f, 0.38f, 0.89f), solid(hex(0x0A0C1E)));
    outline(pen, arrow, hex(0x0A143C, 0xF0), hex(0xBED2FF, 0xD2));
}

}  // namespace tech

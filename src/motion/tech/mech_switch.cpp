// "Mechanical Switch" of the Tech Lab collection: the plain arrow as a glass
// key housing, the key pressed and springing back once a loop. Drawn with
// the identity pen and ended with the collection's two-stroke outline.

#include "motion/tech/mech_switch.h"

#include <cmath>

#include "motion/color.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/kit/pack_helpers.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "motion/tech/designs.h"
#include "motion/tech/tech_lab_helpers.h"

namespace tech {

namespace {

using sig::terms::hex;

}  // namespace

raster::Path spring_path(float x, float y0, float y1, int n) {
    raster::Path path;
    path.move_to(x - 0.07f, y0);
    for (int i = 0; i < 2 * n; ++i)
        path.line_to(i % 2 == 0 ? x + 0.07f : x - 0.07f, y0 + float(i + 1) * (y1 - y0) / float(2 * n));
    return path;
}

raster::Path switch_stem_path(float x, float y) {
    return sig::terms::polygon({{x - 0.025f, y + 0.18f},
                                {x + 0.025f, y + 0.18f},
                                {x + 0.025f, y + 0.25f},
                                {x + 0.07f, y + 0.25f},
                                {x + 0.07f, y + 0.3f},
                                {x + 0.025f, y + 0.3f},
                                {x + 0.025f, y + 0.42f},
                                {x - 0.025f, y + 0.42f},
                                {x - 0.025f, y + 0.3f},
                                {x - 0.07f, y + 0.3f},
                                {x - 0.07f, y + 0.25f},
                                {x - 0.025f, y + 0.25f}});
}

void draw_mech_switch(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    // Down over the first 0.12 of the loop, then a damped spring back that
    // has died away (below 0.0004) by the loop's end.
    float d;
    if (t < 0.12f) {
        d = smooth_step(t / 0.12f);
    } else {
        const float u = t - 0.12f;
        d = std::exp(-9.0f * u) * std::cos(34.0f * u);
    }
    const float p = 0.08f * d;

    glass_body(pen, arrow, hex(0xC8D2E1));
    const raster::Path spring = spring_path(0.19f, 0.42f + p, 0.86f, 7);
    pen.stroke_clipped(arrow, spring, hex(0x8C461E), 0.026f);
    pen.stroke_clipped(arrow, spring, hex(0xF0A064), 0.012f);
    const raster::Path stem = switch_stem_path(0.19f, p);
    pen.fill_shader_clipped(arrow, stem,
                            sig::terms::linear({0.12f, 0.0f}, {0.26f, 0.0f},
                                               {{0.0f, hex(0xFF5A50)}, {1.0f, hex(0xAA1418)}}));
    pen.stroke_clipped(arrow, stem, hex(0x5A0000, 0xC8), 0.008f);
    pen.stroke_clipped(arrow, segment({-1.0f, 0.44f}, {2.0f, 0.44f}), hex(0x8C96AA, 0x5A), 0.01f);
    outline(pen, arrow, hex(0x465064, 0xE6), hex(0xFFFFFF, 0xEB));
}

}  // namespace tech

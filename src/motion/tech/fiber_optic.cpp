// "Fiber Optic" of the Tech Lab collection: the plain arrow as a bundle of
// optical fibres, light pulses running along them. Drawn with the identity
// pen.

#include <algorithm>
#include <array>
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

namespace {

constexpr raster::Point fibre_start{0.02f, 0.05f};
constexpr std::array<raster::Point, 8> fibre_ends{{
    {0.02f, 0.8f}, {0.1f, 0.72f}, {0.2f, 0.68f}, {0.36f, 0.96f},
    {0.44f, 0.92f}, {0.46f, 0.63f}, {0.56f, 0.61f}, {0.3f, 0.62f},
}};

// The point s of the way from the common start to the fibre's end.
raster::Point along_fibre(raster::Point end, float s) {
    return {fibre_start.x + s * (end.x - fibre_start.x), fibre_start.y + s * (end.y - fibre_start.y)};
}

}  // namespace

void draw_fiber_optic(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    pen.shadow(arrow, 0.03f, 0.06f, 0.05f, hex(0x000A28, 0x6E));
    pen.fill_shader(arrow,
                    linear({0.0f, 0.0f}, {0.5f, 1.0f}, {{0.0f, hex(0x283C6E, 0xDC)}, {1.0f, hex(0x080E28, 0xF0)}}));
    for (const raster::Point end : fibre_ends)
        pen.stroke_clipped(arrow, segment(fibre_start, end), hex(0x78BEFF, 0x5A), 0.008f);
    // 1.5 fibre lengths a loop: between the last frame and the first every
    // pulse jumps by half a pass.
    for (std::uint32_t k = 0; k < fibre_ends.size(); ++k) {
        const raster::Point end = fibre_ends[k];
        const float p = fract_trunc(packs::hash_unit(k * seed_step) + 1.5f * t);
        const raster::Point head = along_fibre(end, p);
        pen.stroke_clipped(arrow, segment(along_fibre(end, std::max(p - 0.18f, 0.0f)), head), hex(0x78DCFF, 0xC8),
                           0.016f);
        soft_fill(pen, circle(head.x, head.y, 0.02f), 0.03f, hex(0x50C8FF, 0xDC));
        pen.fill(circle(head.x, head.y, 0.012f), hex(0xE6FAFF));
        pen.fill(circle(end.x, end.y, 0.014f), hex(0x8CDCFF, alpha_of(0.4f + 0.6f * smooth_step((p - 0.85f) / 0.15f))));
    }
    pen.fill_shader_clipped(arrow, arrow,
                            radial({0.08f, 0.16f}, 0.45f, {{0.0f, hex(0xFFFFFF, 0x3C)}, {1.0f, hex(0xFFFFFF, 0x00)}}));
    outline(pen, arrow, hex(0x000A28, 0xF0), hex(0xAADCFF, 0xE6));
}

}  // namespace tech

// "Dial Up" of the Tech Lab collection: the plain arrow as a modem case with
// vent slots and blinking status lights. Drawn with the identity pen.

#include "motion/tech/dial_up.h"

#include <cmath>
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

bool dial_up_light_on(std::uint32_t step, std::uint32_t light) {
    return packs::hash_unit((3u * step + light) * seed_step + 0x5384540Fu) > 0.4f;
}

void draw_dial_up(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow,
                    linear({0.0f, 0.0f}, {0.5f, 1.0f}, {{0.0f, hex(0x464650, 0xE1)}, {1.0f, hex(0x0C0C10, 0xF0)}}));
    for (int i = 0; i < 6; ++i) {
        const float y = 0.5f + 0.045f * float(i);
        pen.stroke_clipped(arrow, segment({0.03f, y}, {0.4f, y}), hex(0x000000, 0xAA), 0.018f);
        // A lip of light under each slot.
        pen.stroke_clipped(arrow, segment({0.03f, y + 0.012f}, {0.4f, y + 0.012f}), hex(0xFFFFFF, 0x1E), 0.006f);
    }
    // Twelve steps per loop; the pattern repeats exactly every loop.
    const auto step = std::uint32_t(std::trunc(12.0f * t));
    for (std::uint32_t i = 0; i < 3; ++i) {
        const raster::Path lamp = circle(0.06f + 0.065f * float(i), 0.31f, 0.022f);
        if (dial_up_light_on(step, i)) {
            soft_fill(pen, lamp, 0.035f, hex(0xFF2828, 0xDC));
            pen.fill(lamp, hex(0xFF5A50));
        } else {
            pen.fill(lamp, hex(0x501010));
        }
    }
    pen.fill_shader_clipped(
        arrow, arrow, linear({0.0f, 0.0f}, {0.4f, 0.6f}, {{0.0f, hex(0xFFFFFF, 0x3C)}, {0.5f, hex(0xFFFFFF, 0x00)}}));
    const float e = smooth_step((t - 0.5f) / 0.4f);
    if (e > 0.0f && e < 1.0f) packs::sheen_band(pen, arrow, 2.0f * e - 0.3f, 0.18f, hex(0xFFFFFF, 0x5A));
    outline(pen, arrow, hex(0x000000, 0xF0), hex(0x9696A5, 0xC8));
}

}  // namespace tech

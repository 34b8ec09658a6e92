// "Cathode Ray" of the Tech Lab collection: the plain arrow as a glowing
// green cathode-ray screen with scanlines and a band running down it. Drawn
// with the identity pen.

#include <array>
#include <cmath>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/kit/pack_helpers.h"
#include "motion/tech/designs.h"
#include "motion/tech/tech_lab_helpers.h"

namespace tech {

using namespace sig::terms;

void draw_cathode_ray(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();
    // Twelve brightness peaks per loop (12π t radians).
    const float d = 0.85f + 0.15f * std::fabs(std::sin(37.699112f * t));

    soft_fill(pen, arrow, 0.06f, hex(0x3CFF6E, alpha_of(0.45f * d)));
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, {{0.0f, hex(0x102E16)}, {1.0f, hex(0x040E08)}}));
    // One scanline every 0.045 units down the screen.
    const std::array<motion::ColorStop, 5> scan{{
        {0.0f, hex(0x64FF8C, 0)},
        {0.3f, hex(0x64FF8C, 0)},
        {0.5f, hex(0x64FF8C, alpha_of(0.9f * d))},
        {0.7f, hex(0x64FF8C, 0)},
        {1.0f, hex(0x64FF8C, 0)},
    }};
    pen.fill_shader_clipped(arrow, arrow,
                            motion::linear_shader({0.0f, 0.0f}, {0.0f, 0.045f}, scan, raster::SpreadMode::Repeat));
    packs::horizontal_band(pen, arrow, 1.4f * t - 0.2f, 0.12f, hex(0xC8FFD2, 0x78));
    outline(pen, arrow, hex(0x08240E, 0xF0), hex(0x96FFB4, 0xEB));
}

}  // namespace tech

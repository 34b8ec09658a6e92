// "Solar Array" of the Tech Lab collection: the plain arrow as photovoltaic
// cells crossed by a sun glint. Drawn with the identity pen.

#include <cstdint>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/kit/pack_helpers.h"
#include "motion/pen.h"
#include "motion/tech/designs.h"
#include "motion/tech/tech_lab_helpers.h"

namespace tech {

namespace {

using motion::ColorStop;
using sig::terms::clamp01;
using sig::terms::hex;
using sig::terms::linear;
using sig::terms::smooth_step;
using sig::terms::solid;

constexpr ColorStop solar_body[] = {{0.0f, hex(0x2846AA)}, {1.0f, hex(0x0A1650)}};
// The cell lines are visible only over the first tenth of each period and clear after. With Repeat
// spread and a period of one cell, each cell gets a thin line at its start edge.
constexpr ColorStop cell_lines[] = {
    {0.0f, hex(0xD2D8E6, 0xDC)}, {0.1f, hex(0xD2D8E6, 0x00)}, {1.0f, hex(0xD2D8E6, 0x00)}};
// Square cells, 0.09 units a side.
constexpr float cell = 0.09f;

}  // namespace

void draw_solar_array(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, solar_body));

    // If no mask is returned, the cell tint is skipped and the rest still draws.
    if (const auto mask = pen.mask(arrow)) {
        // The 12 × 20 grid reaches x 1.08 and y 1.8, beyond the arrow.
        for (std::uint32_t c = 0; c < 12; ++c)
            for (std::uint32_t r = 0; r < 20; ++r) {
                // Only cells where (c + r) is a multiple of 3 are tinted, such as (0, 0), (1, 2)
                // and (2, 1), which gives diagonal stripes.
                if ((c + r) % 3 != 0) continue;
                const float x = cell * float(c);
                const float y = cell * float(r);
                pen.fill_shader_masked(*mask, sig::terms::rect(x, y, x + cell, y + cell), solid(hex(0x5078DC, 0x32)));
            }
    }
    // One pass draws the vertical cell lines and the next the horizontal ones.
    pen.fill_shader_clipped(arrow, arrow, linear({0.0f, 0.0f}, {cell, 0.0f}, cell_lines, raster::SpreadMode::Repeat));
    pen.fill_shader_clipped(arrow, arrow, linear({0.0f, 0.0f}, {0.0f, cell}, cell_lines, raster::SpreadMode::Repeat));

    // The argument is 0 at t = 0.1 and 1 at t = 0.7. In between, p runs from −0.3 to 1.7, and the
    // sparkle at (p/2, p/2) travels along the diagonal from (−0.15, −0.15) to (0.85, 0.85).
    const float h = smooth_step((t - 0.1f) / 0.6f);
    if (h > 0.0f && h < 1.0f) {
        const float p = 2.0f * h - 0.3f;
        packs::sheen_band(pen, arrow, p, 0.18f, hex(0xFFFFFF, 0xAA));
        pen.fill_shader_clipped(arrow, sig::sparkle_path(p / 2.0f, p / 2.0f, 0.05f), solid(hex(0xFFFFFF, 0xE6)));
    }

    outline(pen, arrow, hex(0x0A0E28, 0xF0), hex(0xDCE2F0, 0xE6));
}

}  // namespace tech

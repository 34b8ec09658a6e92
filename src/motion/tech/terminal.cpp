// "Terminal" of the Tech Lab collection: the plain arrow as a console typing
// a line of blocks behind a blinking cursor. Drawn with the identity pen and
// ended with the collection's two-stroke outline.

#include <algorithm>
#include <cstdint>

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

using raster::Point;
using sig::terms::fract_trunc;
using sig::terms::hex;
using sig::terms::solid;

constexpr std::uint32_t phosphor = hex(0x5AFF78);

// Left and top edges of character cell k: five cells a row.
Point cell(int k) { return {0.14f + 0.04f * float(k % 5), 0.39f + 0.09f * float(k / 5)}; }

}  // namespace

void draw_terminal(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow,
                    sig::terms::linear({0.0f, 0.0f}, {0.5f, 1.0f}, {{0.0f, hex(0x1E2224)}, {1.0f, hex(0x060808)}}));
    // Dark in the lower half of every 0.03.
    const motion::ColorStop scanlines[] = {{0.0f, hex(0x000000, 0x00)},
                                           {0.5f, hex(0x000000, 0x00)},
                                           {0.51f, hex(0x000000, 0x28)},
                                           {1.0f, hex(0x000000, 0x28)}};
    pen.fill_shader_clipped(arrow, arrow,
                            motion::linear_shader({0.0f, 0.0f}, {0.0f, 0.03f}, scanlines, raster::SpreadMode::Repeat));

    const Point chevron[] = {{0.05f, 0.36f}, {0.1f, 0.41f}, {0.05f, 0.46f}};
    const raster::Path prompt = packs::polyline_path(chevron);
    pen.shadow(stroke_to_path(prompt, 0.02f), 0.0f, 0.0f, 0.02f, hex(0x5AFF78, 0x99));
    pen.stroke(prompt, phosphor, 0.018f);

    // A block every sixteenth of the loop, ten at most (from t = 0.625 on).
    const int n = std::min(std::max(int(std::trunc(16.0f * t)), 0), 10);
    for (int k = 0; k < n; ++k) {
        const Point c = cell(k);
        pen.fill_shader_clipped(arrow, sig::terms::rect(c.x, c.y, c.x + 0.028f, c.y + 0.045f),
                                solid(hex(0x5AFF78, 0xD9)));
    }
    if (fract_trunc(6.0f * t) < 0.55f) {
        const Point c = cell(n);
        const raster::Path underscore = sig::terms::rect(c.x, c.y + 0.035f, c.x + 0.03f, c.y + 0.05f);
        pen.shadow(underscore, 0.0f, 0.0f, 0.015f, hex(0x5AFF78, 0xB3));
        pen.fill_shader_clipped(arrow, underscore, solid(phosphor));
    }
    outline(pen, arrow, hex(0x000000, 0xF0), hex(0x6EFF8C, 0xC8));
}

}  // namespace tech

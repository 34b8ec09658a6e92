// "Solid Gold": the arrow itself painted with a moving metallic skin and a
// star flashing twice a loop. It paints only onto sig::arrow_path, so under
// the arrow override it textures the whole canvas.

#include <array>
#include <cmath>

#include "base/numbers.h"
#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/pen.h"
#include "motion/sig/designs.h"

namespace sig {

namespace {

using terms::clamp01;
using terms::cut_byte;
using terms::smooth_step_unclamped;
using motion::ColorStop;
using motion::rgba;
using raster::Point;

constexpr std::array<ColorStop, 7> gold_body{{
    {0.0f, rgba(0xFF, 0xEC, 0xA0)},
    {0.18f, rgba(0xE8, 0xAC, 0x34)},
    {0.36f, rgba(0x96, 0x5C, 0x10)},
    {0.5f, rgba(0xD6, 0x96, 0x28)},
    {0.68f, rgba(0xFF, 0xF6, 0xC4)},
    {0.84f, rgba(0xE2, 0xA4, 0x2C)},
    {1.0f, rgba(0xFF, 0xEC, 0xA0)},
}};

constexpr std::array<ColorStop, 2> gold_highlight{{
    {0.0f, rgba(0xFF, 0xFF, 0xE6, 90)},
    {1.0f, rgba(0xFF, 0xFF, 0xE6, 0)},
}};

}  // namespace

void draw_gold(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = arrow_path();
    pen.shadow(arrow, 0.03f, 0.06f, 0.05f, rgba(0x50, 0x28, 0x00, 110));

    // The start moves by (0.7, 0) per loop, half a period along the
    // diagonal: the pattern steps back by half a stop period at the restart.
    const Point start{0.7f * t - 0.2f, 0.0f};
    const Point end{0.7f * t + 0.5f, 0.7f};
    pen.fill_shader(arrow, motion::linear_shader(start, end, gold_body, raster::SpreadMode::Repeat));
    pen.fill_shader_clipped(arrow, arrow,
                            motion::radial_shader(Point{0.1f, 0.2f}, 0.0f, Point{0.1f, 0.2f}, 0.5f, gold_highlight));

    pen.stroke(arrow, rgba(0x6E, 0x40, 0x04, 230), 0.04f);
    pen.stroke(arrow, rgba(0xFF, 0xEC, 0xAA, 200), 0.012f);

    // Star flash twice per loop: up over the first 0.12 of each half loop,
    // gone by 0.40 of it.
    const float two_t = 2.0f * t;
    const float u = morlo::fract_trunc(two_t);
    const float a = clamp01(u / 0.12f);
    const float b = clamp01((u - 0.12f) / 0.28f);
    const float v = smooth_step_unclamped(a) * (1.0f - smooth_step_unclamped(b));
    if (v > 0.0f) {
        const raster::Path star = sparkle_path(0.06f, 0.16f, 0.09f * v);
        pen.shadow(star, 0.0f, 0.0f, 0.02f, rgba(0xFF, 0xDC, 0x78, cut_byte(220.0f * v)));
        pen.fill(star, rgba(0xFF, 0xFF, 0xF5, cut_byte(255.0f * v)));
    }
}

}  // namespace sig

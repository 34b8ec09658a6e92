// "Laser Prism" of the Tech Lab collection: the plain arrow as glass, a
// beam entering it split into six coloured rays. Drawn with the identity pen
// and ended with the collection's two-stroke outline.

#include <cmath>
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
using sig::terms::alpha_of;
using sig::terms::hex;
using sig::terms::two_pi;

constexpr Point split{0.17f, 0.44f};
struct Ray {
    Point end;
    std::uint32_t colour;
};
constexpr Ray rays[] = {
    {{0.6f, 0.62f}, hex(0xFF2828)},  {{0.5f, 0.68f}, hex(0xFF9614)}, {{0.42f, 0.88f}, hex(0xFFF028)},
    {{0.36f, 0.98f}, hex(0x28DC50)}, {{0.24f, 0.8f}, hex(0x288CFF)}, {{0.08f, 0.76f}, hex(0x963CFF)},
};

}  // namespace

void draw_laser_prism(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    glass_body(pen, arrow, hex(0xD2DCF0));
    const raster::Path beam = segment({0.03f, 0.08f}, split);
    pen.shadow(stroke_to_path(beam, 0.03f), 0.0f, 0.0f, 0.025f, hex(0xFFFFFF, 0xC8));
    pen.stroke_clipped(arrow, beam, hex(0xFFFFFF), 0.02f);

    for (int i = 0; i < 6; ++i) {
        // Two waves a loop, each ray a sixth of a wave behind the one before.
        const float e = 0.6f + 0.4f * std::sin(two_pi * (2.0f * t - float(i) / 6.0f));
        const raster::Path ray = segment(split, rays[i].end);
        const std::uint32_t rgb = rays[i].colour & 0x00FFFFFFu;
        pen.shadow(stroke_to_path(ray, 0.03f), 0.0f, 0.0f, 0.02f, rgb | std::uint32_t(alpha_of(0.7f * e)) << 24);
        pen.stroke_clipped(arrow, ray, rgb | std::uint32_t(alpha_of(0.9f * e)) << 24, 0.022f);
    }
    pen.fill(sig::terms::circle(split.x, split.y, 0.018f), hex(0xFFFFFF, 0xE6));

    const float q = 0.5f - 0.5f * std::cos(two_pi * t);
    const float f = q * q * q * q;
    if (f > 0.05f) pen.fill(sig::sparkle_path(0.05f, 0.11f, 0.06f * f), hex(0xFFFFFF, alpha_of(f)));
    outline(pen, arrow, hex(0x46506E, 0xDC), hex(0xFFFFFF, 0xF0));
}

}  // namespace tech

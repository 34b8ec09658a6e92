// "Vacuum Tube" of the Tech Lab collection: the plain arrow as a glass valve
// with plates, a glowing heater and a bakelite base. Drawn with the identity
// pen.

#include "motion/tech/vacuum_tube.h"

#include <cmath>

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
using raster::Point;
using sig::terms::channel;
using sig::terms::clamp01;
using sig::terms::hex;
using sig::terms::linear;
using sig::terms::smooth_step;
using sig::terms::with_alpha_of;

constexpr Point filament[] = {{0.12f, 0.66f}, {0.2f, 0.62f}, {0.12f, 0.57f}, {0.2f, 0.52f},
                              {0.12f, 0.47f}, {0.2f, 0.42f}, {0.12f, 0.37f}, {0.2f, 0.32f}};
// The getter flash: a pale grey fading to clear.
constexpr ColorStop getter[] = {{0.0f, hex(0xC8C8D2, 0xE6)}, {1.0f, hex(0xC8C8D2, 0x00)}};
constexpr ColorStop plate[] = {{0.0f, hex(0x96969C)}, {1.0f, hex(0x46464C)}};
// Each plate is 0.05 wide and centred on one of these x values, flanking the heater, which spans
// 0.12 … 0.2.
constexpr float plate_xs[] = {0.07f, 0.27f};
constexpr ColorStop bakelite[] = {{0.0f, hex(0x32241C)}, {1.0f, hex(0x0E0A08)}};

}  // namespace

raster::Path filament_path() { return packs::polyline_path(filament); }

void draw_vacuum_tube(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();
    const raster::Path heater = filament_path();
    // Within 0.5 … 1.0 for every t.
    const float b = 0.75f + 0.15f * std::sin(6.0f * morlo::pi * t) + 0.1f * std::sin(22.0f * morlo::pi * t);

    glass_body(pen, arrow, hex(0xC8BEAA));
    // A concentric radial from radius 0 to 0.18 about (0.03, 0.06), fading the getter stops to
    // transparent.
    pen.fill_shader_clipped(arrow, arrow, motion::radial_shader({0.03f, 0.06f}, 0.0f, {0.03f, 0.06f}, 0.18f, getter));
    // The alpha of the heater glow follows the flicker b.
    pen.shadow(stroke_to_path(heater, 0.03f), 0.0f, 0.0f, 0.05f, with_alpha_of(hex(0xFF8C28), b));
    for (const float x : plate_xs)
        pen.fill_shader_clipped(arrow, sig::terms::rect(x - 0.025f, 0.3f, x + 0.025f, 0.68f),
                                linear({x - 0.025f, 0.0f}, {x + 0.025f, 0.0f}, plate));
    // The core colour brightens with b: b = 1 gives (255, 230, 160), and b = 0.5 gives about (207,
    // 145, 85).
    const std::uint32_t core =
        motion::rgba(channel(160.0f + 95.0f * b), channel(60.0f + 170.0f * b), channel(10.0f + 150.0f * b));
    pen.stroke_clipped(arrow, heater, core, 0.012f);
    // A rectangle reaching far past the arrow below y = 0.74, clipped to it, forms the base.
    pen.fill_shader_clipped(arrow, sig::terms::rect(-1.0f, 0.74f, 2.0f, 2.0f), linear({0.2f, 0.74f}, {0.5f, 1.0f}, bakelite));

    // The sheen sweeps while t runs from 0.2 to 0.7, and is skipped at the ends, where w is
    // exactly 0 or 1.
    const float w = smooth_step((t - 0.2f) * 2.0f);
    if (w > 0.0f && w < 1.0f) packs::sheen_band(pen, arrow, 2.0f * w - 0.3f, 0.16f, hex(0xFFFFFF, 0x78));

    outline(pen, arrow, hex(0x3C3832, 0xE6), hex(0xFFFFFA, 0xE6));
}

}  // namespace tech

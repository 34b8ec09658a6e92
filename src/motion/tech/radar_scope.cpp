// "Radar Scope" of the Tech Lab collection: the plain arrow as a radar
// screen, a beam sweeping it once a loop and blips flaring as it passes.
// Drawn with the identity pen, in design units.

#include <array>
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

namespace {

constexpr raster::Point scope_centre{0.2f, 0.55f};

// The point at angle a (radians, clockwise on screen) and distance d from the
// scope's centre.
raster::Point from_centre(float a, float d) {
    return {scope_centre.x + d * std::cos(a), scope_centre.y + d * std::sin(a)};
}

constexpr std::array<raster::Point, 4> blips{{{0.1f, 0.3f}, {0.32f, 0.62f}, {0.08f, 0.72f}, {0.38f, 0.85f}}};

}  // namespace

void draw_radar_scope(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();
    // Straight up at t = 0, clockwise on screen.
    const float theta = two_pi * t - morlo::pi / 2.0f;
    const raster::Point c = scope_centre;

    pen.shadow(arrow, 0.0f, 0.0f, 0.05f, hex(0x28FF78, 0x5A));
    pen.fill_shader(arrow, radial(c, 0.6f, {{0.0f, hex(0x104622)}, {1.0f, hex(0x04180A)}}));

    for (const float r : {0.13f, 0.26f, 0.39f, 0.52f})
        pen.stroke_clipped(arrow, circle(c.x, c.y, r), hex(0x50FF8C, 0x46), 0.008f);
    raster::Path cross;
    cross.move_to(0.2f, -1.0f);
    cross.line_to(0.2f, 2.0f);
    cross.move_to(-1.0f, 0.55f);
    cross.line_to(2.0f, 0.55f);
    pen.stroke_clipped(arrow, cross, hex(0x50FF8C, 0x3C), 0.008f);

    // Ten 0.09-radian slices behind the beam, each fainter than the last.
    for (int i = 0; i < 10; ++i) {
        const float lead = theta - 0.09f * float(i);
        const auto alpha = std::uint8_t(std::trunc(90.0f * (1.0f - float(i) / 10.0f)));
        pen.fill_shader_clipped(arrow, polygon({c, from_centre(lead - 0.09f, 1.2f), from_centre(lead, 1.2f)}),
                                solid(hex(0x50FF8C, alpha)));
    }
    pen.stroke_clipped(arrow, packs::polyline_path(std::array{c, from_centre(theta, 1.2f)}), hex(0xC8FFD2, 0xF0),
                       0.012f);

    for (const raster::Point b : blips) {
        // How far the beam has turned past the blip, in [0, 2π).
        float o = std::fmod(theta - std::atan2(b.y - 0.55f, b.x - 0.2f), two_pi);
        if (o < 0.0f) o += two_pi;
        const float fade = 1.0f - o / two_pi;
        const float v = fade * fade * fade;
        pen.shadow(circle(b.x, b.y, 0.02f), 0.0f, 0.0f, 0.02f, hex(0x78FFA0, alpha_of(v)));
        pen.fill_shader_clipped(arrow, circle(b.x, b.y, 0.016f), solid(hex(0xD2FFDC, alpha_of(0.15f + 0.85f * v))));
    }

    outline(pen, arrow, hex(0x041E0C, 0xF0), hex(0x8CFFB4, 0xE6));
}

}  // namespace tech

// "Rocket": a leaning rocket, modelled pointing down +y with its nose at the
// hotspot, with a flickering flame and exhaust puffs.

#include "motion/sig/rocket.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "motion/color.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/sig/designs.h"

namespace sig {

using namespace terms;

namespace {

// One step below 10 × pi in single precision: the value the flicker was
// timed with.
constexpr float ten_pi = 31.415926f;

// The outline colour, with alpha 150.
constexpr std::uint32_t outline_ink = hex(0x18141E, 150);

}  // namespace

// The top edge lies on the nozzle line, and the two cubics pinch to a tip on the axis; for
// example, w = 0.04 and len = 0.15 give a tip at 0.91.
raster::Path rocket_flame_path(float w, float len) {
    raster::Path path;
    path.move_to(-w, 0.76f);
    path.cubic_to(-w, 0.76f + 0.5f * len, -0.2f * w, 0.76f + 0.8f * len, 0.0f, 0.76f + len);
    path.cubic_to(0.2f * w, 0.76f + 0.8f * len, w, 0.76f + 0.5f * len, w, 0.76f);
    path.close();
    return path;
}

// The rocket uses the fixed object_lean; motion comes only from the puffs and the flame's length.
void draw_rocket(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, object_lean);

    // Four puffs a quarter loop apart, each transparent at both ends of its
    // life so that it can wrap from u = 1 to u = 0 unseen.
    for (int k = 0; k < 4; ++k) {
        // For t ≥ 0 this is the fraction of t + k/4; for example, t = 0.9 and k = 1 give u = 0.15.
        const float u = fract_trunc(t + float(k) / 4.0f);
        // The puff sinks from y 0.92 to 1.34 and sways ±0.05 in x, while its radius grows from
        // 0.05 to 0.13.
        const raster::Path puff =
            circle(0.05f * std::sin(3.0f * u + 1.7f * float(k)), 0.92f + 0.42f * u, std::max(0.05f + 0.08f * u, 0.0005f));
        // The 4u term fades the puff in over its first quarter of life, and (1 − u) brings it to
        // zero at u = 1.
        const float a = 0.45f * smooth_step(4.0f * u) * (1.0f - u);
        soft_fill(pen, puff, 0.03f + 0.04f * u, hex(0xC8CEDC, alpha_of(a)));
    }

    // Between 0.2 and 0.3.
    const float flame = 0.2f + 0.1f * (0.5f + 0.25f * std::sin(six_pi * t) + 0.25f * std::sin(ten_pi * t + 1.0f));
    // The half-width of 0.085 matches the nozzle's, so the flame hangs from the nozzle's full
    // width.
    const raster::Path outer = rocket_flame_path(0.085f, flame);
    soft_fill(pen, outer, 0.05f, hex(0xFF8C28, 200));
    // The gradient spans the nozzle line to the tip, and its last stop has alpha 0, so the tip
    // fades at any flicker length.
    pen.fill_shader(outer, linear({0.0f, 0.76f}, {0.0f, 0.76f + flame},
                                  {{0.0f, hex(0xFFD250)}, {0.6f, hex(0xFF781E)}, {1.0f, hex(0xE6321E, 0)}}));
    // The white core is 60% as long and under half as wide, painted over the outer flame.
    const float inner_length = 0.6f * flame;
    pen.fill_shader(rocket_flame_path(0.04f, inner_length),
                    linear({0.0f, 0.76f}, {0.0f, 0.76f + inner_length}, {{0.0f, hex(0xFFFFF0)}, {1.0f, hex(0xFFE68C, 0)}}));

    // The nose is at the hotspot; the hull is widest (0.13) at y 0.36 and tapers straight to 0.115
    // at its base, 0.72.
    raster::Path hull;
    hull.move_to(0.0f, 0.0f);
    hull.cubic_to(0.09f, 0.07f, 0.13f, 0.2f, 0.13f, 0.36f);
    hull.line_to(0.115f, 0.72f);
    hull.line_to(-0.115f, 0.72f);
    hull.line_to(-0.13f, 0.36f);
    hull.cubic_to(-0.13f, 0.2f, -0.09f, 0.07f, 0.0f, 0.0f);
    hull.close();
    // The fins' inner corners lie on the hull's sides; the hull is filled after them and covers
    // their roots.
    const raster::Path left_fin = rounded({{-0.12f, 0.5f}, {-0.25f, 0.72f}, {-0.25f, 0.8f}, {-0.115f, 0.71f}}, 0.02f);
    const raster::Path right_fin = rounded({{0.12f, 0.5f}, {0.25f, 0.72f}, {0.25f, 0.8f}, {0.115f, 0.71f}}, 0.02f);
    // Every shadow goes down before any fill, so no shadow darkens another part.
    standard_shadow(pen, hull);
    standard_shadow(pen, left_fin);
    standard_shadow(pen, right_fin);

    // Both fins light on their left, like the hull.
    pen.fill_shader(left_fin, across(-0.25f, -0.12f, {{0.0f, hex(0xFF6E6E)}, {1.0f, hex(0xBE1E32)}}));
    pen.fill_shader(right_fin, across(0.12f, 0.25f, {{0.0f, hex(0xFF6E6E)}, {1.0f, hex(0xBE1E32)}}));
    pen.fill_shader(hull, across(-0.13f, 0.13f, {{0.0f, hex(0xFFFFFF)}, {0.55f, hex(0xE8ECF4)}, {1.0f, hex(0xAAB2C4)}}));

    // Only the rectangle's bottom edge, 0.19, lies inside the hull, so it alone bounds the red
    // nose cone.
    pen.fill_shader_clipped(hull, rect(-0.2f, -0.1f, 0.2f, 0.19f),
                            across(-0.13f, 0.13f, {{0.0f, hex(0xFF6E6E)}, {1.0f, hex(0xBE1E32)}}));
    // The seam under the nose cone runs past the hull, so the clip sets its ends.
    pen.stroke_clipped(hull, line({-0.2f, 0.19f}, {0.2f, 0.19f}), hex(0x8C1428, 200), 0.012f);

    // The nozzle is drawn after the flame, covering the flame's straight top at 0.76 and the
    // hull's base.
    pen.fill_shader(rounded({{-0.085f, 0.71f}, {0.085f, 0.71f}, {0.085f, 0.78f}, {-0.085f, 0.78f}}, 0.015f),
                    across(-0.085f, 0.085f, {{0.0f, hex(0x787E8C)}, {1.0f, hex(0x323640)}}));

    // The porthole is a grey rim of radius 0.075 under glass of radius 0.058, lit from a point up
    // and left of its centre.
    pen.fill(circle(0.0f, 0.38f, 0.075f), hex(0x969EB0));
    pen.fill_shader(circle(0.0f, 0.38f, 0.058f),
                    radial({-0.02f, 0.36f}, 0.07f, {{0.0f, hex(0xAAE6FF)}, {1.0f, hex(0x1E6EC8)}}));
    pen.fill(oval(-0.034f, 0.338f, 0.032f, 0.044f), hex(0xFFFFFF, 220));

    // The outlines go on last, over every fill and the seam.
    pen.stroke(hull, outline_ink, 0.02f);
    pen.stroke(left_fin, outline_ink, 0.018f);
    pen.stroke(right_fin, outline_ink, 0.018f);
}

}  // namespace sig

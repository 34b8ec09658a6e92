// Moonsteel (id 27) of the Samurai collection: a bevelled steel arrowhead
// with a breathing crescent moon and twinkling stars.

#include "motion/sig/moonsteel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/kit/sig_paths.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "motion/sig/designs.h"

namespace sig {

namespace {

using terms::clamp01;
using terms::line;
using terms::linear;
using terms::solid;

// −24° about the hotspot.
constexpr raster::Transform moonsteel_lean{0.9135454f, 0.4067366f, -0.4067366f, 0.9135454f, 0.0f, 0.0f};

// Tip at the hotspot, barbs at (±0.4, 0.98) and the notch at (0, 0.76). The two facets split this
// shape along the tip-to-notch centre line, so each half gets its own bevel gradient.
constexpr std::array<raster::Point, 4> arrowhead{{{0.0f, 0.0f}, {0.4f, 0.98f}, {0.0f, 0.76f}, {-0.4f, 0.98f}}};
constexpr std::array<raster::Point, 3> left_facet{{{0.0f, 0.0f}, {-0.4f, 0.98f}, {0.0f, 0.76f}}};
constexpr std::array<raster::Point, 3> right_facet{{{0.0f, 0.0f}, {0.0f, 0.76f}, {0.4f, 0.98f}}};
constexpr std::array<raster::Point, 4> stars{{{-0.13f, 0.62f}, {0.1f, 0.42f}, {0.2f, 0.84f}, {-0.05f, 0.3f}}};

// 0 at t = 0 (the thickest crescent), 1 at t = 0.5.
float crescent_phase(float t) { return 0.5f - 0.5f * std::cos(morlo::two_pi * t); }

// The outer edge is a half circle of radius 0.1 about (0.11, 0.66). The inner edge is a half
// ellipse of the same height with horizontal radius w. Both bulge left, so the crescent is 0.1 − w
// wide at its middle: 0.075 at t = 0 and 0.045 at t = 0.5.
raster::Path crescent_path(float t) {
    constexpr float cx = 0.11f;
    constexpr float cy = 0.66f;
    const float w = moonsteel_crescent_width(t);
    raster::Path path;
    path.move_to(cx, 0.56f);
    // Starts at i = 1 because i = 0 gives the move_to point (0.11, 0.56). At i = 16 the arc ends
    // at (0.11, 0.76).
    for (int i = 1; i <= 16; ++i) {
        const float a = -morlo::half_pi + float(i) * morlo::pi / 16.0f;
        path.line_to(cx - 0.1f * std::cos(a), cy + 0.1f * std::sin(a));
    }
    // Runs backward so the loop returns to the top. cos(±π/2) is 0, so both arcs share their end
    // points whatever w is.
    for (int i = 16; i >= 0; --i) {
        const float a = -morlo::half_pi + float(i) * morlo::pi / 16.0f;
        path.line_to(cx - w * std::cos(a), cy + 0.1f * std::sin(a));
    }
    path.close();
    return path;
}

}  // namespace

// Ranges from 0.025 at t = 0 to 0.055 at t = 0.5. This stays under the outer radius 0.1, so the
// crescent never closes up.
float moonsteel_crescent_width(float t) { return 0.1f * (0.25f + 0.3f * crescent_phase(t)); }

// Runs from 110 at t = 0 to 200 at t = 0.5, so the glow is brightest when the crescent is
// thinnest.
std::uint8_t moonsteel_glow_alpha(float t) {
    return std::uint8_t(std::clamp(110.0f + 90.0f * crescent_phase(t), 0.0f, 255.0f));
}

// Each star's sine is offset by 0.37 k turns and runs two whole periods per loop, so the stars
// twinkle out of step with no seam at t = 1. The radius spans 0.02 to 0.04 and the alpha about 77
// to 255.
Twinkle moonsteel_star(int k, float t) {
    const float w = 0.5f + 0.5f * std::sin(morlo::two_pi * (0.37f * float(k) + 2.0f * t));
    return {0.02f + 0.02f * w, std::uint8_t(std::round(255.0f * clamp01(0.3f + 0.7f * w)))};
}

void draw_moonsteel(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, moonsteel_lean);
    const raster::Path outline = rounded_polygon_path(arrowhead, 0.012f);
    standard_shadow(pen, outline);

    static constexpr std::array<motion::ColorStop, 2> left_steel{{{0.0f, motion::rgba(0x3E, 0x52, 0x94)},
                                                                  {1.0f, motion::rgba(0x1A, 0x24, 0x52)}}};
    static constexpr std::array<motion::ColorStop, 2> right_steel{{{0.0f, motion::rgba(0x1A, 0x22, 0x4C)},
                                                                   {1.0f, motion::rgba(0x0A, 0x0E, 0x26)}}};
    pen.fill_shader(motion::polygon_path(left_facet), linear({-0.3f, 0.2f}, {0.0f, 0.9f}, left_steel));
    pen.fill_shader(motion::polygon_path(right_facet), linear({0.0f, 0.2f}, {0.3f, 0.9f}, right_steel));

    for (int k = 0; k < 4; ++k) {
        const Twinkle star = moonsteel_star(k, t);
        pen.fill_shader_clipped(outline, sparkle_path(stars[k].x, stars[k].y, star.radius),
                                solid(motion::rgba(0xDC, 0xE6, 0xFF, star.alpha)));
    }

    const raster::Path crescent = crescent_path(t);
    // A shadow with no offset and a 0.05 blur shows as a glow around the crescent.
    pen.shadow(crescent, 0.0f, 0.0f, 0.05f, motion::rgba(0xC8, 0xDC, 0xFF, moonsteel_glow_alpha(t)));
    static constexpr std::array<motion::ColorStop, 2> moonlight{{{0.0f, motion::rgba(0xFF, 0xFC, 0xEC)},
                                                                 {1.0f, motion::rgba(0xD6, 0xCE, 0xAA)}}};
    pen.fill_shader(crescent, linear({0.01f, 0.56f}, {0.11f, 0.76f}, moonlight));

    // The wide dark stroke goes first and the narrow light one on top of it, leaving a dark rim
    // around a light steel edge.
    pen.stroke(outline, motion::rgba(0x06, 0x08, 0x14, 240), 0.05f);
    pen.stroke(outline, motion::rgba(0xC8, 0xD2, 0xE2), 0.026f);
    // A bright line runs along the left edge from tip to barb, and a faint ridge marks where the
    // facets meet.
    pen.stroke(line({0.0f, 0.0f}, {-0.4f, 0.98f}), motion::rgba(0xF4, 0xF8, 0xFF), 0.012f);
    pen.stroke(line({0.0f, 0.03f}, {0.0f, 0.74f}), motion::rgba(0x96, 0xAA, 0xDC, 90), 0.008f);

    // Dash plus gap (3.03) is close to the outline's length; the offset
    // moves one whole period per loop.
    pen.stroke_dashed(outline, motion::rgba(0xFF, 0xFF, 0xFF, 230), 0.02f, 0.22f, 2.81f, -3.03f * t);
}

}  // namespace sig

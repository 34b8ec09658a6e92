// Kitty and Ghosty: the arrow with a small companion beside its lower right
// part, drawn with the identity Pen in the arrow's own coordinates. Kitty's
// cat swishes its tail and blinks; Ghosty's ghost bobs, ripples its hem,
// blinks and says "o".

#include "motion/sig/companions.h"

#include <algorithm>
#include <cmath>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/kit/sig_paths.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "motion/sig/designs.h"

namespace sig {

namespace {

using terms::circle;
using terms::clamp01;
using terms::line;
using terms::oval;
using terms::radial;
using terms::rounded;
using terms::smooth_step;
using terms::two_pi;
using terms::fract_floor;
using motion::rgba;

// Openness of the eyes: 1 before a, closed by a + d1, shut until c, open
// again by c + d2.
struct Blink {
    // a and c are when closing and reopening start; d1 and d2 are how long each takes. Both are
    // divisors, so neither may be zero, and c should be at least a + d1 for the eye to stay shut
    // between the ramps.
    float a, d1, c, d2;
    float openness(float t) const {
        // Before a both terms are 0, giving 1. After c + d2 both are 1, giving 1 − 1 + 1 = 1. At
        // Kitty's t = 0.85 the first term is full and the second has not begun, giving 0.
        return 1.0f - smooth_step((t - a) / d1) + smooth_step((t - c) / d2);
    }
};

// The divisors are the single-precision differences 0.84 − 0.8, 0.9 − 0.86,
// 0.48 − 0.45 and 0.53 − 0.5, not the decimals they round to.
constexpr Blink kitty_blink{0.8f, 0.03999996f, 0.86f, 0.03999996f};
// Ghosty closes over 0.45 to 0.48, stays shut to 0.5 and reopens by 0.53, earlier in the loop than
// Kitty.
constexpr Blink ghosty_blink{0.45f, 0.030000001f, 0.5f, 0.029999971f};

}  // namespace

// These pass t through unwrapped; draw_kitty and draw_ghosty wrap t with fract_floor before using
// the same tables, so callers must wrap t to get the same eyes.
float kitty_openness(float t) { return kitty_blink.openness(t); }
float ghosty_openness(float t) { return ghosty_blink.openness(t); }

void draw_kitty(motion::Canvas& canvas, float t) {
    t = fract_floor(t);
    const motion::Pen pen(canvas);
    const raster::Path a = arrow_path();
    // The swish swings ±0.12 once per loop. The tail's tip moves 1.4 times as far as its upper
    // control point, so the tip leads the bend.
    const float s = 0.12f * std::sin(two_pi * t);

    // First, so that the arrow covers the tail's root.
    raster::Path tail;
    tail.move_to(0.74f, 0.98f);
    tail.cubic_to(0.90000004f, 1.0f, 0.88f + s, 0.8f, 0.82000005f + 1.4f * s, 0.68f);
    // The orange stroke, 0.05 wide, lies over the dark one, 0.075 wide, and leaves a 0.0125 dark
    // edge on each side.
    pen.stroke(tail, rgba(0x3C, 0x1E, 0x0A, 200), 0.075f);
    pen.stroke(tail, rgba(0xF0, 0x96, 0x46), 0.05f);

    standard_shadow(pen, a);
    const motion::ColorStop white[] = {{0.0f, rgba(0xFF, 0xFF, 0xFF)}, {1.0f, rgba(0xE8, 0xEA, 0xF2)}};
    pen.fill_shader(a, motion::linear_shader({0.0f, 0.0f}, {0.5f, 1.0f}, white));
    pen.stroke(a, rgba(0x24, 0x20, 0x2C, 240), 0.04f);

    const raster::Path ear_left = rounded({{0.5f, 0.86f}, {0.52000004f, 0.69f}, {0.62f, 0.82f}}, 0.02f);
    const raster::Path ear_right = rounded({{0.82000005f, 0.86f}, {0.8f, 0.69f}, {0.70000005f, 0.82f}}, 0.02f);
    // Its box spans x 0.49 to 0.83 and y 0.785 to 1.055, centred on (0.66, 0.92). The muzzle,
    // nose, stripes and whiskers are all placed about x 0.66.
    raster::Path head;
    (void)head.push_oval(0.49f, 0.785f, 0.34f, 0.27f);

    standard_shadow(pen, ear_left);
    standard_shadow(pen, ear_right);
    standard_shadow(pen, head);

    const motion::ColorStop fur[] = {{0.0f, rgba(0xFF, 0xC4, 0x78)}, {1.0f, rgba(0xE2, 0x78, 0x2C)}};
    // The ears and head share one gradient centre and radius, so the fur shading runs on across
    // their joins.
    pen.fill_shader(ear_left, radial({0.6f, 0.84000003f}, 0.28f, fur));
    pen.fill_shader(ear_right, radial({0.6f, 0.84000003f}, 0.28f, fur));
    pen.fill(rounded({{0.52500004f, 0.84000003f}, {0.53000003f, 0.74f}, {0.59000003f, 0.82f}}, 0.015f),
             rgba(0xFF, 0xAA, 0xB4));
    pen.fill(rounded({{0.795f, 0.84000003f}, {0.79f, 0.74f}, {0.73f, 0.82f}}, 0.015f), rgba(0xFF, 0xAA, 0xB4));
    pen.fill_shader(head, radial({0.6f, 0.84000003f}, 0.28f, fur));

    // Each stripe runs down from y 0.78 and draws 30% closer to x 0.66. For d = 0.04 it goes from
    // x 0.70 to 0.688. The stripes are clipped to the head.
    for (float d : {-0.04f, 0.0f, 0.04f}) {
        pen.stroke_clipped(head, line({0.66f + d, 0.78000003f}, {0.66f + 0.7f * d, 0.84000003f}),
                           rgba(0xC8, 0x60, 0x1E, 200), 0.016f);
    }
    pen.fill(oval(0.57000005f, 0.93f, 0.18f, 0.1f), rgba(0xFF, 0xF0, 0xE1));

    pen.stroke(ear_left, rgba(0x50, 0x28, 0x0C, 220), 0.016f);
    pen.stroke(ear_right, rgba(0x50, 0x28, 0x0C, 220), 0.016f);
    pen.stroke(head, rgba(0x50, 0x28, 0x0C, 220), 0.018f);

    // A closed eye is a slit of half-height 0.004, never nothing.
    const float o = kitty_blink.openness(t);
    // The eyes are centred on y 0.915. The white glint shows only while the eye is more than half
    // open.
    const float h = std::max(0.032f * o, 0.004f);
    for (float x : {0.595f, 0.725f}) {
        pen.fill(oval(x - 0.024f, 0.915f - h, 0.048f, 2.0f * h), rgba(0x1E, 0x18, 0x1E));
        if (o > 0.5f) pen.fill(circle(x - 0.008f, 0.90400004f, 0.008f), rgba(0xFF, 0xFF, 0xFF, 230));
    }

    pen.fill(rounded({{0.64000005f, 0.95500004f}, {0.68f, 0.95500004f}, {0.66f, 0.975f}}, 0.006f),
             rgba(0xFF, 0x78, 0x8C));

    constexpr struct {
        float dy, side;
    } whiskers[] = {{0.04f, -1.0f}, {0.065f, -1.0f}, {0.04f, 1.0f}, {0.065f, 1.0f}};
    // Each side is mirrored through side = ±1, spanning x 0.66 ± 0.08 to 0.66 ± 0.2. For dy 0.04
    // the end is 0.942, 0.018 above the start at 0.96. For dy 0.065 it is 0.987, 0.002 below
    // 0.985, so the pair fans apart.
    for (const auto& [dy, side] : whiskers) {
        const float y = 0.92f + dy;
        pen.stroke(line({0.66f + 0.08f * side, y}, {0.66f + 0.2f * side, y - 0.01f + 0.8f * (dy - 0.05f)}),
                   rgba(0x3C, 0x1E, 0x0A, 150), 0.008f);
    }

    for (float x : {0.52500004f, 0.74500006f}) {
        pen.fill(oval(x, 0.94600004f, 0.05f, 0.028f), rgba(0xFF, 0x82, 0x96, 120));
    }
}

void draw_ghosty(motion::Canvas& canvas, float t) {
    t = fract_floor(t);
    const motion::Pen pen(canvas);
    const raster::Path a = arrow_path();
    // The ghost's top reference b bobs ±0.035 about 0.6 once per loop. yh, the hem line, moves
    // with it, so the whole ghost rises and falls.
    const float b = 0.6f + 0.035f * std::sin(two_pi * t);
    const float yh = b + 0.36f;
    // This drives the hem ripple and the mouth twice per loop.
    const float four_pi_t = 2.0f * (two_pi * t);

    standard_shadow(pen, a);
    const motion::ColorStop violet[] = {{0.0f, rgba(0x6C, 0x52, 0xAA)}, {1.0f, rgba(0x2C, 0x1E, 0x52)}};
    pen.fill_shader(a, motion::linear_shader({0.0f, 0.0f}, {0.5f, 1.0f}, violet));
    const motion::ColorStop sheen[] = {{0.0f, rgba(0xFF, 0xFF, 0xFF, 50)}, {1.0f, rgba(0xFF, 0xFF, 0xFF, 0)}};
    // The sheen is clipped to the arrow itself, so the radial fade stays inside its outline.
    pen.fill_shader_clipped(a, a, radial({0.06f, 0.16f}, 0.4f, sheen));
    pen.stroke(a, rgba(0xFF, 0xFF, 0xFF, 240), 0.032f);

    // Dome over x 0.57 … 0.87, then the hem's three scallops right to left,
    // each rippling a third of a wave behind the one before.
    raster::Path ghost;
    ghost.move_to(0.57000005f, b + 0.15f);
    // With both control points at b − 0.04, the dome's crest is 0.25·(b + 0.15) + 0.75·(b − 0.04)
    // = b + 0.0075.
    ghost.cubic_to(0.57000005f, b - 0.04f, 0.87f, b - 0.04f, 0.87f, b + 0.15f);
    ghost.line_to(0.87f, yh - 0.04f);
    // Each scallop ends at yh − 0.04. Its control point dips to yh + 0.05 ± 0.02, so the hem's low
    // points ripple.
    ghost.quad_to(0.82f, yh + 0.05f + 0.02f * std::sin(four_pi_t), 0.77f, yh - 0.04f);
    ghost.quad_to(0.72f, yh + 0.05f + 0.02f * std::sin(four_pi_t + 2.0f), 0.67f, yh - 0.04f);
    ghost.quad_to(0.62f, yh + 0.05f + 0.02f * std::sin(four_pi_t + 4.0f), 0.57f, yh - 0.04f);
    ghost.close();

    // The first shadow is a centred pale glow; the second is a dark shadow offset down and right.
    pen.shadow(ghost, 0.0f, 0.0f, 0.07f, rgba(0xC8, 0xBE, 0xFF, 120));
    pen.shadow(ghost, 0.03f, 0.08f, 0.05f, rgba(0x00, 0x00, 0x00, 60));
    const motion::ColorStop sheet[] = {{0.0f, rgba(0xFF, 0xFF, 0xFF)}, {1.0f, rgba(0xD6, 0xD2, 0xF0)}};
    pen.fill_shader(ghost, motion::linear_shader({0.57000005f, b}, {0.87f, yh}, sheet));
    pen.stroke(ghost, rgba(0x46, 0x38, 0x78, 200), 0.018f);

    const float o = ghosty_blink.openness(t);
    // The eyes are centred on y b + 0.13 and follow the bob, with a glint only above half open.
    const float h = std::max(0.036f * o, 0.004f);
    for (float x : {0.665f, 0.77500004f}) {
        pen.fill(oval(x - 0.026f, b + 0.13f - h, 0.052f, 2.0f * h), rgba(0x24, 0x1C, 0x38));
        if (o > 0.5f) pen.fill(circle(x - 0.009f, b + 0.115f, 0.009f), rgba(0xFF, 0xFF, 0xFF, 230));
    }

    // The "o" opens twice per loop, half-height 0.016 … 0.022.
    const float m = 0.016f + 0.006f * (0.5f - 0.5f * std::cos(four_pi_t));
    // The mouth is centred on x 0.72 and y b + 0.2, its height set by m.
    pen.fill(oval(0.698f, b + 0.2f - m, 0.044f, 2.0f * m), rgba(0x3C, 0x28, 0x50));

    // The cheeks' boxes span x 0.594 to 0.646 and 0.794 to 0.846, vertically centred on b + 0.18.
    for (float x : {0.594f, 0.794f}) pen.fill(oval(x, b + 0.18f - 0.014f, 0.052f, 0.028f), rgba(0xFF, 0x8C, 0xB4, 130));
}

}  // namespace sig

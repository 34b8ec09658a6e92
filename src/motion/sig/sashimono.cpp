// Sashimono (id 23) of the Samurai collection: the back-banner waving from
// its leaning pole, a crest on the cloth and a glint on the finial.

#include "motion/sig/sashimono.h"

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

using terms::circle;
using terms::clamp01;
using terms::linear;
using terms::smooth_step;
using terms::solid;

// Cloth length along x; the edge functions divide x by it, so u runs from 0 at the pole to 1 at
// the free end, and the wave and droop grow along the cloth.
constexpr float banner_length = 0.56f;
constexpr float pole_gap = 0.02f;  // the banner hangs this far right of the pole's axis
// How far the swallowtail cut reaches back from the free end: the notch vertex sits at x = 0.56 −
// 0.12 = 0.44.
constexpr float notch_depth = 0.12f;

raster::Path rounded_box(float left, float top, float right, float bottom, float radius) {
    const std::array<raster::Point, 4> corners{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    return rounded_polygon_path(corners, radius);
}

}  // namespace

// Returns an empty vector when first > last. Example: (0, 16, 0.56, 16) gives the 17 values 0,
// 0.035, …, 0.56, and (c, c + 1, 0.56, 16) gives the two edges of strip c.
std::vector<float> spaced_values(int first, int last, float length, int n) {
    std::vector<float> values;
    for (int i = first; i <= last; ++i) values.push_back(float(i) * length / float(n));
    return values;
}

// At x = 0, u is 0, so the result is exactly 0.32, where the outline starts. The phase 1.5x − t
// moves the wave toward the free end as t grows, and the u² term lowers the free end by 0.03.
float sashimono_top(float x, float t) {
    const float u = x / banner_length;
    return 0.32f + 0.045f * u * std::sin(morlo::two_pi * (1.5f * x - t)) + 0.03f * (u * u);
}

// This is the top edge's wave shifted by 0.5 rad, based at 0.66 with a 0.05 droop. Before the
// wave, the cloth is 0.34 tall at the pole and 0.36 tall at the free end.
float sashimono_bottom(float x, float t) {
    const float u = x / banner_length;
    return 0.66f + 0.045f * u * std::sin(morlo::two_pi * (1.5f * x - t) + 0.5f) + 0.05f * (u * u);
}

// Summing the strip's two edges and scaling by 0.75 gives 1.5 times its midpoint, the same spatial
// rate as the edge wave. As s goes from 0 to 1, the first channel runs from 132 to 236.
std::uint32_t sashimono_strip_colour(int c, float t) {
    const std::vector<float> x = spaced_values(c, c + 1, banner_length, 16);
    const float s = 0.5f + 0.5f * std::cos(morlo::two_pi * (0.75f * (x[0] + x[1]) - t) + 1.3f);
    return motion::rgba(std::uint8_t(std::round(132.0f + 104.0f * s)), std::uint8_t(std::round(10.0f + 42.0f * s)),
                        std::uint8_t(std::round(22.0f + 26.0f * s)));
}

// The first factor rises over t 0.5 … 0.56, and the second falls over 0.58 … 0.72.
float sashimono_glint(float t) {
    return smooth_step((t - 0.5f) / (0.56f - 0.5f)) * (1.0f - smooth_step((t - 0.58f) / (0.72f - 0.58f)));
}

void draw_sashimono(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, object_lean);
    // 17 sample positions 0.035 apart, shared by the outline and the strips so that each strip
    // edge falls on an outline vertex.
    const std::vector<float> x = spaced_values(0, 16, banner_length, 16);

    raster::Path banner;
    banner.move_to(pole_gap, 0.32f);
    for (int k = 1; k <= 16; ++k) banner.line_to(pole_gap + x[k], sashimono_top(x[k], t));
    // The top edge ends at the free corner. The outline then cuts in to the notch, out to the
    // lower free corner, and back along the bottom.
    const float notch_x = banner_length - notch_depth;
    // The notch sits at the midpoint of the free end's edges plus the wave at notch_x. Its 0.25
    // phase lies between the top's 0 and the bottom's 0.5, so the notch moves with the cloth.
    const float notch_y = (sashimono_top(banner_length, t) + sashimono_bottom(banner_length, t)) / 2.0f +
                          0.045f * (notch_x / banner_length) * std::sin(morlo::two_pi * (1.5f * notch_x - t) + 0.25f);
    banner.line_to(pole_gap + notch_x, notch_y);
    banner.line_to(pole_gap + banner_length, sashimono_bottom(banner_length, t));
    for (int k = 15; k >= 0; --k) banner.line_to(pole_gap + x[k], sashimono_bottom(x[k], t));
    banner.close();
    standard_shadow(pen, banner);

    // Strips reach 0.05 past both edges and overlap the next by 0.002, so the
    // clip alone shapes the cloth and no seam shows between them.
    for (int c = 0; c < 16; ++c) {
        const std::array<raster::Point, 4> corners{{
            {x[c] + 0.02f, sashimono_top(x[c], t) - 0.05f},
            {x[c + 1] + 0.022f, sashimono_top(x[c + 1], t) - 0.05f},
            {x[c + 1] + 0.022f, sashimono_bottom(x[c + 1], t) + 0.05f},
            {x[c] + 0.02f, sashimono_bottom(x[c], t) + 0.05f},
        }};
        pen.fill_shader_clipped(banner, motion::polygon_path(corners), solid(sashimono_strip_colour(c, t)));
    }

    // Centred 0.25 along the cloth and midway between its edges there, so the crest rides the
    // wave.
    const float crest_x = pole_gap + 0.25f;
    const float crest_y = (sashimono_top(0.25f, t) + sashimono_bottom(0.25f, t)) / 2.0f;
    const std::uint32_t crest_red = motion::rgba(0xBE, 0x18, 0x20);
    pen.fill(circle(crest_x, crest_y, 0.088f), motion::rgba(0xFA, 0xF4, 0xE8));
    pen.stroke(circle(crest_x, crest_y, 0.072f), crest_red, 0.012f);
    // Three dots 120° apart, starting straight up at −π/2, each 0.033 from the crest centre.
    for (int i = 0; i < 3; ++i) {
        const float a = -morlo::half_pi + morlo::two_pi * float(i) / 3.0f;
        pen.fill(circle(crest_x + 0.033f * std::cos(a), crest_y + 0.033f * std::sin(a), 0.024f), crest_red);
    }
    pen.stroke(banner, motion::rgba(0x46, 0x00, 0x0A, 220), 0.016f);

    // The pole is 0.048 wide, centred on x = 0, and runs from y 0.22 down to 1.14.
    const raster::Path pole = rounded_box(-0.024f, 0.22f, 0.024f, 1.14f, 0.012f);
    standard_shadow(pen, pole);
    static constexpr std::array<motion::ColorStop, 3> wood{{{0.0f, motion::rgba(0x5A, 0x3C, 0x28)},
                                                            {0.5f, motion::rgba(0x28, 0x18, 0x10)},
                                                            {1.0f, motion::rgba(0x0E, 0x08, 0x06)}}};
    pen.fill_shader(pole, linear({-0.024f, 0.0f}, {0.024f, 0.0f}, wood));
    for (const float y : {0.33f, 0.65f, 1.0f}) {
        pen.fill(rounded_box(-0.03f, y - 0.014f, 0.03f, y + 0.014f, 0.008f), motion::rgba(0xD6, 0xA0, 0x3C));
    }
    pen.stroke(pole, motion::rgba(0x0A, 0x06, 0x04, 220), 0.012f);

    // Point at the origin, widest (±0.05) at y 0.13, narrowing to ±0.022 at its base at y 0.21.
    raster::Path finial;
    finial.move_to(0.0f, 0.0f);
    finial.quad_to(0.05f, 0.08f, 0.05f, 0.13f);
    finial.line_to(0.022f, 0.21f);
    finial.line_to(-0.022f, 0.21f);
    finial.line_to(-0.05f, 0.13f);
    finial.quad_to(-0.05f, 0.08f, 0.0f, 0.0f);
    finial.close();
    standard_shadow(pen, finial);
    // The two halves are straight-sided and sit inside the curved outline.
    static constexpr std::array<raster::Point, 4> left_half{
        {{0.0f, 0.0f}, {-0.05f, 0.13f}, {-0.022f, 0.21f}, {0.0f, 0.21f}}};
    static constexpr std::array<raster::Point, 4> right_half{
        {{0.0f, 0.0f}, {0.0f, 0.21f}, {0.022f, 0.21f}, {0.05f, 0.13f}}};
    static constexpr std::array<motion::ColorStop, 2> lit{{{0.0f, motion::rgba(0xFF, 0xFF, 0xFF)},
                                                           {1.0f, motion::rgba(0xC8, 0xCE, 0xDC)}}};
    static constexpr std::array<motion::ColorStop, 2> shaded{{{0.0f, motion::rgba(0xBE, 0xC6, 0xD6)},
                                                              {1.0f, motion::rgba(0x6E, 0x76, 0x88)}}};
    pen.fill_shader(motion::polygon_path(left_half), linear({0.0f, 0.0f}, {0.0f, 0.21f}, lit));
    pen.fill_shader(motion::polygon_path(right_half), linear({0.0f, 0.0f}, {0.0f, 0.21f}, shaded));
    pen.stroke(finial, motion::rgba(0x1E, 0x22, 0x2E, 220), 0.014f);

    // A collar over the joint between the finial base (y 0.21) and the pole top (y 0.22).
    pen.fill(rounded_box(-0.03f, 0.2f, 0.03f, 0.245f, 0.01f), motion::rgba(0xDC, 0xAA, 0x3C));

    const float glint = sashimono_glint(t);
    if (glint > 0.0f) {
        // The alpha is clamped to 0 … 255 before the byte cast. The sparkle sits near the finial
        // tip and grows with the glint.
        const auto a = std::uint8_t(std::clamp(255.0f * glint, 0.0f, 255.0f));
        pen.fill(sparkle_path(0.0f, 0.03f, 0.09f * glint), motion::rgba(0xFF, 0xFF, 0xFF, a));
    }
}

}  // namespace sig

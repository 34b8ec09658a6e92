// Comet: a glowing head on the hotspot with a tail streaming to the lower
// right, sparkles shed along it.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/pen.h"
#include "motion/sig/designs.h"

namespace sig {

namespace {

using terms::clamp01;
using terms::radial;
using terms::two_pi;
using terms::fract_floor;
using motion::rgba;

struct TailLayer {
    float half_width;
    float length;
    std::uint32_t colour;
};

// Widest and faintest first; the index is also the layer's sway phase.
constexpr TailLayer comet_tail[] = {
    {0.13f, 1.05f, rgba(0x5A, 0x8C, 0xFF, 110)},
    {0.09f, 0.95f, rgba(0x96, 0x6E, 0xFF, 140)},
    {0.05f, 0.85f, rgba(0xC8, 0xF0, 0xFF, 200)},
};

}  // namespace

void draw_comet(motion::Canvas& canvas, float t) {
    t = fract_floor(t);
    // Modelled with the head on the hotspot and the tail down +y; the −45°
    // turn streams it toward the lower right.
    const motion::Pen pen(canvas, raster::Transform{0.70710677f, 0.70710677f, -0.70710677f, 0.70710677f, 0.0f, 0.0f});

    for (int k = 0; k < 3; ++k) {
        const auto& [w, h, colour] = comet_tail[k];
        const float o = 0.02f * std::sin(float(k) + two_pi * t);
        raster::Path tail;
        tail.move_to(-w, 0.0f);
        tail.cubic_to(-w, 0.3f * h, o - 0.01f, 0.7f * h, o, h);
        tail.cubic_to(o + 0.01f, 0.7f * h, w, 0.3f * h, w, 0.0f);
        tail.close();
        const motion::ColorStop fade[] = {{0.0f, colour}, {1.0f, motion::with_alpha(colour, 0)}};
        pen.fill_shader(tail, motion::linear_shader({0.0f, 0.0f}, {0.0f, h}, fade));
    }

    // Eight sparkles an eighth of a loop apart, each born at the head and
    // gone (alpha 0, radius 0) by the time its age wraps.
    for (int j = 0; j < 8; ++j) {
        const float x = 0.125f * float(j) + t;
        const float p = morlo::fract_trunc(x);
        const float cx = (1.0f - 0.5f * p) * 0.09f * std::sin(2.3f * float(j));
        const float cy = 0.1f + 0.85f * p;
        const auto alpha = std::uint8_t(std::round(255.0f * clamp01(1.0f - p)));
        pen.fill(sparkle_path(cx, cy, 0.03f * (1.0f - p)), rgba(0xFF, 0xFF, 0xFF, alpha));
    }

    const float k = 1.0f + 0.08f * std::sin(2.0f * (two_pi * t));
    if (auto head = raster::Path::circle(0.0f, 0.02f, std::max(0.09f * k, 0.0005f)); head.ok()) {
        pen.shadow(head.value(), 0.0f, 0.0f, 0.1f, rgba(0x78, 0xAA, 0xFF, 230));
        const motion::ColorStop glow[] = {
            {0.0f, rgba(0xFF, 0xFF, 0xFF)}, {0.6f, rgba(0xC8, 0xE6, 0xFF)}, {1.0f, rgba(0x78, 0xAA, 0xFF)}};
        pen.fill_shader(head.value(), radial({-0.02f, 0.0f}, 0.1f * k, glow));
        pen.stroke(head.value(), rgba(0x28, 0x3C, 0x8C, 160), 0.014f);
    }
}

}  // namespace sig

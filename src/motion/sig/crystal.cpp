// "Crystal": a leaning faceted crystal with a breathing glow, a shine passing
// down it once a loop and a sparkle flashing late in the loop.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "motion/color.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/paths.h"
#include "motion/sig/designs.h"

namespace sig {

using namespace terms;

namespace {

struct Facet {
    std::array<raster::Point, 6> points;
    std::uint32_t top;
    std::uint32_t bottom;
};

constexpr std::array<Facet, 3> crystal_facets{{
    {{{{0.0f, 0.0f}, {-0.14f, 0.26f}, {-0.112f, 0.78f}, {0.0f, 0.98f}, {-0.03f, 0.68f}, {-0.035f, 0.26f}}},
     hex(0xDCF0FF), hex(0x96BEFF)},
    {{{{0.0f, 0.0f}, {-0.035f, 0.26f}, {-0.03f, 0.68f}, {0.0f, 0.98f}, {0.05f, 0.73f}, {0.05f, 0.28f}}},
     hex(0xAAA0FF), hex(0x6E5AE6)},
    {{{{0.0f, 0.0f}, {0.05f, 0.28f}, {0.05f, 0.73f}, {0.0f, 0.98f}, {0.112f, 0.78f}, {0.14f, 0.26f}}},
     hex(0x6E5ADC), hex(0x3C2896)},
}};

}  // namespace

void draw_crystal(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, object_lean);

    const raster::Path outline =
        polygon({{0.0f, 0.0f}, {0.14f, 0.26f}, {0.112f, 0.78f}, {0.0f, 0.98f}, {-0.112f, 0.78f}, {-0.14f, 0.26f}});

    // Breathes from alpha 110 at t = 0 to 170 at t = 0.5 and back.
    const float glow = std::min(std::max(110.0f + 60.0f * (0.5f - 0.5f * std::cos(two_pi * t)), 0.0f), 255.0f);
    soft_fill(pen, outline, 0.08f, hex(0x8C78FF, std::uint8_t(glow)));
    standard_shadow(pen, outline);

    for (const Facet& facet : crystal_facets) {
        const raster::Path face = motion::polygon_path(facet.points);
        pen.fill_shader(face, linear({0.0f, 0.0f}, {0.0f, 0.98f}, {{0.0f, facet.top}, {1.0f, facet.bottom}}));
        pen.stroke(face, hex(0xFFFFFF, 90), 0.008f);
    }

    // Enters above the point at t = 0 and leaves below the base at t = 1.
    const float y = 1.4f * t - 0.2f;
    pen.fill_shader_clipped(outline, rect(-0.3f, y - 0.12f, 0.3f, y + 0.12f),
                            highlight_band(y - 0.12f, y + 0.12f, 0xFFFFFF, 120));

    pen.stroke(outline, hex(0x281A6E, 220), 0.018f);

    // Flashes up over t 0.6 … 0.68 and fades over 0.7 … 0.85.
    const float a = clamp01((t - 0.6f) / (0.68f - 0.6f));
    const float b = clamp01((t - 0.7f) / (0.85f - 0.7f));
    const float k = smooth_step_unclamped(a) * (1.0f - smooth_step_unclamped(b));
    if (k > 0.0f) {
        const float alpha = std::min(std::max(255.0f * k, 0.0f), 255.0f);
        pen.fill(sparkle_path(-0.05f, 0.22f, 0.08f * k), hex(0xFFFFFF, std::uint8_t(alpha)));
    }
}

}  // namespace sig

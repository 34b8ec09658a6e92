// "Thermal Vision" of the Tech Lab collection: heat blobs drifting under a
// thermal camera. Drawn with the identity pen and ended with the
// collection's two-stroke outline.

#include "motion/tech/thermal.h"

#include <algorithm>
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
using sig::terms::clamp01;
using sig::terms::hex;
using sig::terms::two_pi;
using sig::terms::with_alpha_scaled;

// Six ironbow stops from cold blue to near-white. thermal_palette blends between neighbours, so
// the palette has five equal spans.
constexpr std::uint32_t ironbow[6] = {hex(0x141478), hex(0x6E1EAA), hex(0xDC285A),
                                      hex(0xFF8214), hex(0xFFE650), hex(0xFFFFE6)};

}  // namespace

std::uint32_t thermal_palette(float x) {
    const float f = 5.0f * clamp01(x);
    // x = 1 gives f = 5; capping i at 4 turns that into u = 1 on the last span instead of reading
    // past the table. For x = 0.5, f = 2.5, i = 2 and u = 0.5, halfway between the third and
    // fourth stops.
    const int i = std::min(int(std::trunc(f)), 4);
    const float u = f - float(i);
    std::uint32_t out = 0;
    // All four bytes, alpha included, are blended and rounded separately.
    for (int shift = 0; shift < 32; shift += 8) {
        const float a = float(ironbow[i] >> shift & 0xFFu);
        const float b = float(ironbow[i + 1] >> shift & 0xFFu);
        const float v = std::min(std::max(std::round(a + (b - a) * u), 0.0f), 255.0f);
        out |= std::uint32_t(v) << shift;
    }
    return out;
}

void draw_thermal(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow,
                    sig::terms::linear({0.0f, 0.0f}, {0.5f, 1.0f}, {{0.0f, hex(0x8A2196)}, {1.0f, hex(0x2B1785)}}));
    for (std::uint32_t i = 0; i < 4; ++i) {
        // Each blob's four hash draws come from fixed offsets added to i times seed_step's value,
        // so the blobs differ from one another but stay the same from frame to frame.
        const std::uint32_t s = i * 0x9E3779B9u;
        const float f0 = packs::hash_unit(s + 0x2E2AC13Au);
        const float f1 = packs::hash_unit(s + 0x5C558274u);
        const float f2 = packs::hash_unit(s + 0x8A8043AEu);
        const float f3 = packs::hash_unit(s + 0xB8AB04E8u);
        // One small circle per loop, so each blob is back where it began.
        const float a = two_pi * (t + f0);
        const Point centre{0.12f + 0.2f * f1 + 0.04f * std::cos(a), 0.25f + 0.5f * f2 + 0.04f * std::sin(a)};
        const float radius = std::max(0.18f + 0.06f * f3, 0.0005f);
        // Heat swings between 0.4 and 1.0 on the same angle, so it is highest where sin(a) = 1,
        // the point that also gives the centre its greatest y.
        const float heat = 0.7f + 0.3f * std::sin(a);
        // Each blob is a radial fill clipped to the arrow: the full heat colour at the centre,
        // cooler and fainter colours at 0.35 and 0.7 of the radius, and fully transparent at the
        // rim.
        pen.fill_shader_clipped(arrow, sig::terms::circle(centre.x, centre.y, radius),
                                sig::terms::radial(centre, radius,
                                                   {{0.0f, thermal_palette(heat)},
                                                    {0.35f, with_alpha_scaled(thermal_palette(0.7f * heat), 0.9f)},
                                                    {0.7f, with_alpha_scaled(thermal_palette(0.4f * heat), 0.5f)},
                                                    {1.0f, hex(0x6E1EAA, 0x00)}}));
    }
    outline(pen, arrow, hex(0x0A0628, 0xF0), hex(0xFFFFFF, 0xC8));
}

}  // namespace tech

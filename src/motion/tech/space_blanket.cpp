// "Space Blanket" of the Tech Lab collection: the plain arrow wrapped in a
// crinkled gold foil whose facets flash in turn. Drawn with the identity pen,
// in design units.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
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

constexpr int blanket_columns = 8;
constexpr int blanket_rows = 12;

// The crinkle lattice: every vertex nudged by up to 0.025 each way, fixed
// by its cell so neighbouring facets share their corners.
std::array<raster::Point, blanket_columns * blanket_rows> blanket_lattice() {
    std::array<raster::Point, blanket_columns * blanket_rows> v{};
    for (int c = 0; c < blanket_columns; ++c)
        for (int r = 0; r < blanket_rows; ++r) {
            const std::uint32_t n = std::uint32_t(31 * c + 7 * r) * seed_step;
            v[std::size_t(c * blanket_rows + r)] = {
                0.1f * float(c) - 0.02f + 0.05f * (packs::hash_unit(n + 0x9E3779B9u) - 0.5f),
                0.1f * float(r) - 0.02f + 0.05f * (packs::hash_unit(n + 0x3C6EF372u) - 0.5f)};
        }
    return v;
}

}  // namespace

void draw_space_blanket(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, {{0.0f, hex(0xFADC78)}, {1.0f, hex(0xAA6E14)}}));

    if (const auto inside = pen.mask(arrow)) {
        const auto v = blanket_lattice();
        const auto at = [&v](int c, int r) { return v[std::size_t(c * blanket_rows + r)]; };
        for (int c = 0; c + 1 < blanket_columns; ++c)
            for (int r = 0; r + 1 < blanket_rows; ++r)
                for (int k = 0; k < 2; ++k) {
                    const std::uint32_t s = std::uint32_t(k + 13 * r + 97 * c) * seed_step;
                    const float tone = 0.25f + 0.6f * packs::hash_unit(s + 0x1715609Du);
                    const float phase = packs::hash_unit(s);
                    const float r0 = std::round(std::min(std::max(150.0f + 105.0f * tone, 0.0f), 255.0f));
                    const float g0 = std::round(std::min(std::max(96.0f + 144.0f * tone, 0.0f), 255.0f));
                    const float b0 = std::round(std::min(std::max(14.0f + 156.0f * tone, 0.0f), 255.0f));
                    // Each facet flashes toward pale gold once a loop, at its
                    // own phase; the fourth power keeps the flash brief.
                    const float lift = 0.5f + 0.5f * std::sin(two_pi * (phase + t));
                    const float w = 0.45f * (lift * lift * lift * lift);
                    const std::uint32_t colour = motion::rgba(channel(r0 + (255.0f - r0) * w),
                                                              channel(g0 + (255.0f - g0) * w),
                                                              channel(b0 + (230.0f - b0) * w));
                    const raster::Path facet = k == 0 ? polygon({at(c, r), at(c + 1, r), at(c + 1, r + 1)})
                                                      : polygon({at(c, r), at(c + 1, r + 1), at(c, r + 1)});
                    pen.fill_shader_masked(*inside, facet, solid(colour));
                    pen.stroke_masked(*inside, facet, hex(0x784604, 0x46), 0.004f);
                }
    }

    outline(pen, arrow, hex(0x643C04, 0xF0), hex(0xFFF6C8, 0xDC));
}

}  // namespace tech

// "Quantum Chip" of the Tech Lab collection: the plain arrow as a gold chip
// with a dark die and a breathing qubit core. Drawn with the identity pen,
// in design units.

#include <algorithm>
#include <cmath>
#include <utility>

#include "motion/color.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/tech/designs.h"
#include "motion/tech/tech_lab_helpers.h"

namespace tech {

using namespace sig::terms;

void draw_quantum_chip(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();
    // breath is 0 at t = 0 and t = 1 and peaks at 1 when t = 0.5.
    const float breath = 0.5f - 0.5f * std::cos(two_pi * t);
    auto shrunk = arrow.transform(raster::Transform{0.66f, 0.0f, 0.0f, 0.66f, 0.06f, 0.17f});
    // If the transform fails, die falls back to an empty Path.
    const raster::Path die = shrunk.ok() ? std::move(shrunk).value() : raster::Path{};
    const raster::Point core{0.17f, 0.5f};

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f},
                                  {{0.0f, hex(0xFFE696)}, {0.5f, hex(0xD69E2A)}, {1.0f, hex(0x784E0C)}}));
    pen.fill_shader(die, linear({0.06f, 0.17f}, {0.4f, 0.8f}, {{0.0f, hex(0x282238)}, {1.0f, hex(0x0C0A14)}}));

    // The 7 × 11 dots are spaced 0.05 apart, covering x 0.07 … 0.37 and y 0.2 … 0.7. Clipping to
    // the die keeps only the dots inside it. The push_circle result is discarded.
    raster::Path lattice;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 11; ++j)
            (void)lattice.push_circle(0.07f + 0.05f * float(i), 0.2f + 0.05f * float(j), 0.009f);
    pen.fill_shader_clipped(die, lattice, solid(hex(0xD6AA46)));

    // The rings fade from alpha 0.8 at rest to 0.4 at full breath as they grow, 0.05 → 0.07 and
    // 0.08 → 0.10. The max keeps each radius positive.
    const std::uint32_t ring = hex(0xC878FF, alpha_of(0.8f - 0.4f * breath));
    for (const float base : {0.05f, 0.08f})
        pen.stroke_clipped(die, circle(core.x, core.y, std::max(base + 0.02f * breath, 0.0005f)), ring, 0.01f);

    pen.shadow(circle(core.x, core.y, 0.03f), 0.0f, 0.0f, 0.04f, hex(0xBE64FF, alpha_of(0.5f + 0.5f * breath)));
    // The core colour moves from (150, 70, 230) at rest to (240, 220, 255) at full breath.
    pen.fill(circle(core.x, core.y, 0.025f), motion::rgba(channel(150.0f + 90.0f * breath),
                                                          channel(70.0f + 150.0f * breath),
                                                          channel(230.0f + 25.0f * breath)));
    // The die edge is stroked after the core and rings so it stays crisp over them.
    pen.stroke(die, hex(0x50380A, 0xDC), 0.012f);

    outline(pen, arrow, hex(0x5A3C06, 0xF0), hex(0xFFF4C8, 0xDC));
}

}  // namespace tech

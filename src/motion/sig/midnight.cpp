// "Midnight Run": the dark arrow with a neon streak running round its edge
// once a loop.

#include <array>
#include <cstdint>

#include "motion/color.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/sig/designs.h"

namespace sig {

using namespace terms;

namespace {

// One layer of the neon streak; all three share the dash period 3.07, about
// the length of the arrow's outline.
struct NeonLayer {
    std::uint32_t colour;
    float width;
    float dash;
    float gap;
};

constexpr std::array<NeonLayer, 3> neon_layers{{
    {hex(0x78C8FF, 70), 0.09f, 0.34f, 2.73f},
    {hex(0x968CFF, 140), 0.05f, 0.28f, 2.79f},
    {hex(0xEBF5FF), 0.03f, 0.2f, 2.87f},
}};

}  // namespace

void draw_midnight(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = arrow_path();

    standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, {{0.0f, hex(0x2C2C34)}, {1.0f, hex(0x0E0E12)}}));
    pen.fill_shader_clipped(arrow, arrow,
                            radial({0.05f, 0.12f}, 0.4f, {{0.0f, hex(0xFFFFFF, 34)}, {1.0f, hex(0xFFFFFF, 0)}}));
    pen.stroke(arrow, hex(0xFFFFFF, 235), 0.03f);

    // The offset moves one whole dash period per loop: once round the edge.
    const float offset = -3.07f * t;
    for (const NeonLayer& layer : neon_layers)
        pen.stroke_dashed(arrow, layer.colour, layer.width, layer.dash, layer.gap, offset);
}

}  // namespace sig

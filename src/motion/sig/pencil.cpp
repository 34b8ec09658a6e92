// "Pencil": a leaning pencil, modelled pointing down +y with its point at the
// hotspot, wiggling about the cursor lean.

#include <cmath>
#include <cstdint>

#include "motion/color.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/sig/designs.h"

namespace sig {

using namespace terms;

namespace {

constexpr std::uint32_t outline_ink = hex(0x18141E, 150);

}  // namespace

void draw_pencil(motion::Canvas& canvas, float t) {
    // Degrees: the −42° lean with a slow and a three-times-faster wiggle.
    const float theta = 2.2f * std::sin(two_pi * t) + 0.8f * std::sin(six_pi * t) - 42.0f;
    const motion::Pen pen(canvas, rotation(theta * degree));

    const raster::Path silhouette =
        rounded({{0.0f, 0.0f}, {0.1f, 0.27f}, {0.1f, 1.14f}, {-0.1f, 1.14f}, {-0.1f, 0.27f}}, 0.012f);
    standard_shadow(pen, silhouette);

    pen.fill_shader(polygon({{0.0f, 0.0f}, {0.1f, 0.27f}, {-0.1f, 0.27f}}),
                    across(-0.1f, 0.1f, {{0.0f, hex(0xFADEB6)}, {1.0f, hex(0xD6AA78)}}));
    pen.fill_shader(polygon({{0.0f, 0.0f}, {0.034f, 0.092f}, {-0.034f, 0.092f}}),
                    across(-0.03f, 0.03f, {{0.0f, hex(0x5C5C64)}, {1.0f, hex(0x28282E)}}));

    // Painted body, its sharpened end three scallops; the paired stops make
    // three flat faces with hard edges.
    raster::Path body;
    body.move_to(-0.1f, 0.93f);
    body.line_to(-0.1f, 0.27f);
    body.quad_to(-0.1f + 1.0f / 30.0f, 0.22f, -0.1f + 2.0f / 30.0f, 0.27f);
    body.quad_to(0.0f, 0.22f, 1.0f / 30.0f, 0.27f);
    body.quad_to(2.0f / 30.0f, 0.22f, 0.1f, 0.27f);
    body.line_to(0.1f, 0.93f);
    body.close();
    pen.fill_shader(body, across(-0.1f, 0.1f,
                                 {{0.0f, hex(0xFFDE5C)},
                                  {0.33f, hex(0xFFD23C)},
                                  {0.34f, hex(0xFABE24)},
                                  {0.66f, hex(0xF4B21A)},
                                  {0.67f, hex(0xDE9410)},
                                  {1.0f, hex(0xC8800A)}}));
    for (const float x : {-1.0f / 30.0f, 1.0f / 30.0f})
        pen.stroke_clipped(body, line({x, 0.21f}, {x, 0.93f}), hex(0x965A00, 90), 0.008f);

    pen.fill_shader(rect(-0.106f, 0.93f, 0.106f, 1.02f),
                    across(-0.1f, 0.1f, {{0.0f, hex(0xECEEF2)}, {0.45f, hex(0xC4C8D2)}, {1.0f, hex(0x828896)}}));
    for (const float y : {0.955f, 0.99f}) pen.stroke(line({-0.1f, y}, {0.1f, y}), hex(0x6E7382, 180), 0.01f);

    pen.fill_shader(rounded({{-0.1f, 1.02f}, {0.1f, 1.02f}, {0.1f, 1.14f}, {-0.1f, 1.14f}}, 0.04f),
                    across(-0.1f, 0.1f, {{0.0f, hex(0xFFAAB8)}, {1.0f, hex(0xDC6E84)}}));

    pen.stroke(silhouette, outline_ink, 0.022f);
}

}  // namespace sig

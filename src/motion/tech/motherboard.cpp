// "Motherboard" of the Tech Lab collection: the plain arrow as a green
// circuit board with a chip, its gold traces carrying data pulses. Drawn
// with the identity pen.

#include <array>
#include <cmath>
#include <cstddef>
#include <span>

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

struct Trace {
    std::array<raster::Point, 4> points;
    std::size_t count;
};
constexpr std::array<Trace, 4> traces{{
    {{{{0.03f, 0.14f}, {0.03f, 0.45f}, {0.11f, 0.53f}, {0.11f, 0.78f}}}, 4},
    {{{{0.08f, 0.12f}, {0.18f, 0.22f}, {0.4f, 0.22f}}}, 3},
    {{{{0.18f, 0.5f}, {0.3f, 0.5f}, {0.36f, 0.58f}, {0.42f, 0.88f}}}, 4},
    {{{{0.24f, 0.44f}, {0.24f, 0.34f}, {0.52f, 0.34f}}}, 3},
}};

float trace_length(const Trace& trace) {
    float length = 0.0f;
    for (std::size_t i = 1; i < trace.count; ++i)
        length += std::hypot(trace.points[i].x - trace.points[i - 1].x, trace.points[i].y - trace.points[i - 1].y);
    return length;
}

}  // namespace

void draw_motherboard(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, {{0.0f, hex(0x289650)}, {1.0f, hex(0x0A4624)}}));
    for (const Trace& trace : traces) {
        pen.stroke_clipped(arrow, packs::polyline_path(std::span(trace.points.data(), trace.count)), hex(0xD6AA46),
                           0.016f);
        const raster::Point end = trace.points[trace.count - 1];
        pen.fill_shader_clipped(arrow, circle(end.x, end.y, 0.02f), solid(hex(0xF0C864)));
    }
    for (int i = 0; i < 4; ++i) {
        const float y = 0.32f + 0.035f * float(i);
        pen.stroke(segment({0.06f, y}, {0.24f, y}), hex(0xC8C8CE), 0.008f);
    }
    // The chip covers the middle of the pins: short legs show on both sides.
    pen.fill_shader(rounded({{0.08f, 0.3f}, {0.22f, 0.3f}, {0.22f, 0.44f}, {0.08f, 0.44f}}, 0.012f),
                    linear({0.08f, 0.3f}, {0.22f, 0.44f}, {{0.0f, hex(0x3C3C42)}, {1.0f, hex(0x101014)}}));
    pen.fill(circle(0.11f, 0.33f, 0.008f), hex(0xFFFFFF, 0x5A));
    // One dash 0.07 long in a period of 3.07, longer than any trace: a single
    // pulse that enters at the trace's start and leaves past its end twice a
    // loop, trace k running 0.27 k of a pass ahead of trace 0.
    for (std::size_t k = 0; k < traces.size(); ++k) {
        const Trace& trace = traces[k];
        const float run = trace_length(trace) + 0.3f;
        const float offset = 0.15f - fract_trunc(2.0f * t + 0.27f * float(k)) * run;
        pen.stroke_dashed(packs::polyline_path(std::span(trace.points.data(), trace.count)), hex(0xFFFFC8, 0xF0),
                          0.02f, 0.07f, 3.0f, offset);
    }
    outline(pen, arrow, hex(0x062814, 0xF0), hex(0xC8F0C8, 0xC8));
}

}  // namespace tech

// Tech Lab, first five: a cathode-ray screen, a diskette with a sliding
// shutter window, a modem case with blinking lights, a circuit board with
// data pulses and a bundle of optical fibres. Every Tech Lab design dresses
// the plain arrow, drawn with the identity pen.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/tech/cathode_floppy_dial_up_motherboard_fiber.h"
#include "motion/packs/pack_helpers.h"
#include "motion/tech/tech_lab_helpers.h"
#include "motion/sig/arrow.h"
#include "motion/sig/design_helpers.h"
#include "motion/sig/drawing_terms.h"
#include "motion/tech/designs.h"

namespace tech {

using namespace sig::terms;

namespace {

constexpr std::uint32_t seed_step = 0x9E3779B9u;

float eased(float x) { return smooth(clamp01(x)); }

raster::Path segment(raster::Point a, raster::Point b) {
    const std::array<raster::Point, 2> points{a, b};
    return packs::polyline_path(points);
}

// The dark wide stroke, then the thin one: always the last layer.
void outline(const motion::Pen& pen, const raster::Path& arrow, std::uint32_t wide, std::uint32_t thin) {
    pen.stroke(arrow, wide, 0.035f);
    pen.stroke(arrow, thin, 0.014f);
}

// --- Motherboard ----------------------------------------------------------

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

// --- Fiber Optic ----------------------------------------------------------

constexpr raster::Point fibre_start{0.02f, 0.05f};
constexpr std::array<raster::Point, 8> fibre_ends{{
    {0.02f, 0.8f}, {0.1f, 0.72f}, {0.2f, 0.68f}, {0.36f, 0.96f},
    {0.44f, 0.92f}, {0.46f, 0.63f}, {0.56f, 0.61f}, {0.3f, 0.62f},
}};

// The point s of the way from the common start to the fibre's end.
raster::Point along_fibre(raster::Point end, float s) {
    return {fibre_start.x + s * (end.x - fibre_start.x), fibre_start.y + s * (end.y - fibre_start.y)};
}

}  // namespace

float floppy_window_offset(float t) {
    return 0.03f + 0.07f * eased((t - 0.15f) / 0.15f) * (1.0f - eased((t - 0.6f) / 0.15f));
}

bool dial_up_light_on(std::uint32_t step, std::uint32_t light) {
    return packs::hash_unit((3u * step + light) * seed_step + 0x5384540Fu) > 0.4f;
}

void draw_cathode_ray(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();
    // Twelve brightness peaks per loop (12π t radians).
    const float d = 0.85f + 0.15f * std::fabs(std::sin(37.699112f * t));

    soft_fill(pen, arrow, 0.06f, hex(0x3CFF6E, alpha_of(0.45f * d)));
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, {{0.0f, hex(0x102E16)}, {1.0f, hex(0x040E08)}}));
    // One scanline every 0.045 units down the screen.
    const std::array<motion::ColorStop, 5> scan{{
        {0.0f, hex(0x64FF8C, 0)},
        {0.3f, hex(0x64FF8C, 0)},
        {0.5f, hex(0x64FF8C, alpha_of(0.9f * d))},
        {0.7f, hex(0x64FF8C, 0)},
        {1.0f, hex(0x64FF8C, 0)},
    }};
    pen.fill_shader_clipped(arrow, arrow,
                            motion::linear_shader({0.0f, 0.0f}, {0.0f, 0.045f}, scan, raster::SpreadMode::Repeat));
    packs::horizontal_band(pen, arrow, 1.4f * t - 0.2f, 0.12f, hex(0xC8FFD2, 0x78));
    outline(pen, arrow, hex(0x08240E, 0xF0), hex(0x96FFB4, 0xEB));
}

void draw_floppy_arrow(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();
    const float m = floppy_window_offset(t);

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, {{0.0f, hex(0x467CEC)}, {1.0f, hex(0x143096)}}));
    pen.fill_shader_clipped(
        arrow, rect(-1.0f, -1.0f, 2.0f, 0.34f),
        linear({0.0f, 0.0f}, {0.3f, 0.34f}, {{0.0f, hex(0xF6F8FC)}, {0.5f, hex(0xB8BCC6)}, {1.0f, hex(0x828692)}}));
    pen.fill_shader_clipped(arrow, rounded({{m, 0.16f}, {m + 0.055f, 0.16f}, {m + 0.055f, 0.3f}, {m, 0.3f}}, 0.01f),
                            solid(hex(0x281E18)));
    pen.stroke_clipped(arrow, segment({-0.1f, 0.34f}, {0.7f, 0.34f}), hex(0x282C3C, 0xDC), 0.012f);
    pen.fill_shader_clipped(arrow, rounded({{0.13f, 0.48f}, {0.34f, 0.48f}, {0.34f, 0.62f}, {0.13f, 0.62f}}, 0.015f),
                            solid(hex(0xFAFAF6)));
    for (const float y : {0.52f, 0.565f})
        pen.stroke_clipped(arrow, segment({0.16f, y}, {0.3f, y}), hex(0x3C50A0, 0xA0), 0.008f);
    pen.fill_shader_clipped(arrow, rect(0.33f, 0.84f, 0.38f, 0.89f), solid(hex(0x0A0C1E)));
    outline(pen, arrow, hex(0x0A143C, 0xF0), hex(0xBED2FF, 0xD2));
}

void draw_dial_up(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow,
                    linear({0.0f, 0.0f}, {0.5f, 1.0f}, {{0.0f, hex(0x464650, 0xE1)}, {1.0f, hex(0x0C0C10, 0xF0)}}));
    for (int i = 0; i < 6; ++i) {
        const float y = 0.5f + 0.045f * float(i);
        pen.stroke_clipped(arrow, segment({0.03f, y}, {0.4f, y}), hex(0x000000, 0xAA), 0.018f);
        // A lip of light under each slot.
        pen.stroke_clipped(arrow, segment({0.03f, y + 0.012f}, {0.4f, y + 0.012f}), hex(0xFFFFFF, 0x1E), 0.006f);
    }
    // Twelve steps per loop; the pattern repeats exactly every loop.
    const auto step = std::uint32_t(std::trunc(12.0f * t));
    for (std::uint32_t i = 0; i < 3; ++i) {
        const raster::Path lamp = circle(0.06f + 0.065f * float(i), 0.31f, 0.022f);
        if (dial_up_light_on(step, i)) {
            soft_fill(pen, lamp, 0.035f, hex(0xFF2828, 0xDC));
            pen.fill(lamp, hex(0xFF5A50));
        } else {
            pen.fill(lamp, hex(0x501010));
        }
    }
    pen.fill_shader_clipped(
        arrow, arrow, linear({0.0f, 0.0f}, {0.4f, 0.6f}, {{0.0f, hex(0xFFFFFF, 0x3C)}, {0.5f, hex(0xFFFFFF, 0x00)}}));
    const float e = eased((t - 0.5f) / 0.4f);
    if (e > 0.0f && e < 1.0f) packs::sheen_band(pen, arrow, 2.0f * e - 0.3f, 0.18f, hex(0xFFFFFF, 0x5A));
    outline(pen, arrow, hex(0x000000, 0xF0), hex(0x9696A5, 0xC8));
}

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
        const float offset = 0.15f - frac(2.0f * t + 0.27f * float(k)) * run;
        pen.stroke_dashed(packs::polyline_path(std::span(trace.points.data(), trace.count)), hex(0xFFFFC8, 0xF0),
                          0.02f, 0.07f, 3.0f, offset);
    }
    outline(pen, arrow, hex(0x062814, 0xF0), hex(0xC8F0C8, 0xC8));
}

void draw_fiber_optic(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    pen.shadow(arrow, 0.03f, 0.06f, 0.05f, hex(0x000A28, 0x6E));
    pen.fill_shader(arrow,
                    linear({0.0f, 0.0f}, {0.5f, 1.0f}, {{0.0f, hex(0x283C6E, 0xDC)}, {1.0f, hex(0x080E28, 0xF0)}}));
    for (const raster::Point end : fibre_ends)
        pen.stroke_clipped(arrow, segment(fibre_start, end), hex(0x78BEFF, 0x5A), 0.008f);
    // 1.5 fibre lengths a loop: between the last frame and the first every
    // pulse jumps by half a pass.
    for (std::uint32_t k = 0; k < fibre_ends.size(); ++k) {
        const raster::Point end = fibre_ends[k];
        const float p = frac(packs::hash_unit(k * seed_step) + 1.5f * t);
        const raster::Point head = along_fibre(end, p);
        pen.stroke_clipped(arrow, segment(along_fibre(end, std::max(p - 0.18f, 0.0f)), head), hex(0x78DCFF, 0xC8),
                           0.016f);
        soft_fill(pen, circle(head.x, head.y, 0.02f), 0.03f, hex(0x50C8FF, 0xDC));
        pen.fill(circle(head.x, head.y, 0.012f), hex(0xE6FAFF));
        pen.fill(circle(end.x, end.y, 0.014f), hex(0x8CDCFF, alpha_of(0.4f + 0.6f * eased((p - 0.85f) / 0.15f))));
    }
    pen.fill_shader_clipped(arrow, arrow,
                            radial({0.08f, 0.16f}, 0.45f, {{0.0f, hex(0xFFFFFF, 0x3C)}, {1.0f, hex(0xFFFFFF, 0x00)}}));
    outline(pen, arrow, hex(0x000A28, 0xF0), hex(0xAADCFF, 0xE6));
}

}  // namespace tech

// "Nixie Tube" of the Tech Lab collection: the plain arrow as a glass tube
// over an anode mesh, a seven-segment digit counting 0 … 9 once a loop.
// Drawn with the identity pen.

#include "motion/tech/nixie.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/kit/pack_helpers.h"
#include "motion/pen.h"
#include "motion/tech/designs.h"
#include "motion/tech/tech_lab_helpers.h"

namespace tech {

namespace {

using motion::ColorStop;
using raster::Point;
using sig::terms::hex;
using sig::terms::linear;
using sig::terms::with_alpha_of;

constexpr ColorStop nixie_body[] = {{0.0f, hex(0x5A3C28, 0xDC)}, {1.0f, hex(0x140C08, 0xF0)}};
// The mesh stops are transparent at both ends with a faint peak at 0.5. Under Repeat spread each
// period therefore gives one soft line, and neighbouring periods join without a seam.
constexpr ColorStop nixie_mesh[] = {
    {0.0f, hex(0xFFC896, 0x00)}, {0.5f, hex(0xFFC896, 0x16)}, {1.0f, hex(0xFFC896, 0x00)}};
// The glass stops fade white to clear by halfway along the gradient axis.
constexpr ColorStop nixie_glass[] = {{0.0f, hex(0xFFFFFF, 0x50)}, {0.5f, hex(0xFFFFFF, 0x00)}};

// Each digit table indexes nixie_segments and is listed in drawing order. For example, digit_2
// runs top, upper right, middle, lower left, bottom.
constexpr std::uint8_t digit_0[] = {0, 1, 2, 3, 4, 5};
constexpr std::uint8_t digit_1[] = {1, 2};
constexpr std::uint8_t digit_2[] = {0, 1, 6, 4, 3};
constexpr std::uint8_t digit_3[] = {0, 1, 6, 2, 3};
constexpr std::uint8_t digit_4[] = {5, 6, 1, 2};
constexpr std::uint8_t digit_5[] = {0, 5, 6, 2, 3};
constexpr std::uint8_t digit_6[] = {0, 5, 4, 3, 2, 6};
constexpr std::uint8_t digit_7[] = {0, 1, 2};
constexpr std::uint8_t digit_8[] = {0, 1, 2, 3, 4, 5, 6};
constexpr std::uint8_t digit_9[] = {0, 1, 2, 3, 5, 6};
constexpr std::span<const std::uint8_t> digits[10] = {digit_0, digit_1, digit_2, digit_3, digit_4,
                                                      digit_5, digit_6, digit_7, digit_8, digit_9};
// Every segment, used to draw the dim unlit frame under the lit digit.
constexpr std::uint8_t all_segments[] = {0, 1, 2, 3, 4, 5, 6};

}  // namespace

// The box spans x 0.125 … 0.255 and y 0.34 … 0.6, with the middle bar at 0.47. Segments that touch
// share their end points exactly.
const Segment nixie_segments[7] = {
    {{0.125f, 0.34f}, {0.255f, 0.34f}}, {{0.255f, 0.34f}, {0.255f, 0.47f}}, {{0.255f, 0.47f}, {0.255f, 0.6f}},
    {{0.125f, 0.6f}, {0.255f, 0.6f}},   {{0.125f, 0.47f}, {0.125f, 0.6f}},  {{0.125f, 0.34f}, {0.125f, 0.47f}},
    {{0.125f, 0.47f}, {0.255f, 0.47f}},
};

// Each index becomes one from → to polyline, so duplicates give duplicate paths. Empty indices
// give an empty vector.
std::vector<raster::Path> segment_paths(std::span<const std::uint8_t> indices, std::span<const Segment> table) {
    std::vector<raster::Path> paths;
    for (const std::uint8_t i : indices) {
        const Point ends[] = {table[i].from, table[i].to};
        paths.push_back(packs::polyline_path(ends));
    }
    return paths;
}

// Reducing modulo 10 means digit 13 shows the segments of 3.
std::span<const std::uint8_t> nixie_digit_segments(std::uint32_t digit) { return digits[digit % 10]; }

std::uint32_t nixie_digit(float t) {
    // A phase below 0 (or not a number) shows the first digit rather than
    // converting a negative float to unsigned.
    const float tenths = std::trunc(10.0f * t);
    // For t = 0.37, tenths is 3, so the digit is 3; for t = 1.25, tenths is 12, so the digit is 2.
    // The 4.0e9 cap keeps the conversion below the uint32 maximum. NaN fails the > test and yields
    // 0.
    const std::uint32_t n = tenths > 0.0f ? std::uint32_t(std::min(tenths, 4.0e9f)) : 0u;
    return n % 10;
}

void draw_nixie(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, nixie_body));
    // Two crossing repeats of a faint line every 0.025 units: the anode's
    // diamond mesh.
    pen.fill_shader_clipped(arrow, arrow, linear({0.0f, 0.0f}, {0.025f, 0.025f}, nixie_mesh, raster::SpreadMode::Repeat));
    pen.fill_shader_clipped(arrow, arrow,
                            linear({0.0f, 0.0f}, {0.025f, -0.025f}, nixie_mesh, raster::SpreadMode::Repeat));

    // The unlit frame is drawn before the lit segments so they cover it.
    for (const raster::Path& segment : segment_paths(all_segments, nixie_segments))
        pen.stroke_clipped(arrow, segment, hex(0x785032, 0x5A), 0.016f);

    // sin(18πt) completes nine cycles a loop, so flicker swings between 0.7 and 1.0 and the glow
    // alpha between 0.63 and 0.9.
    const float flicker = 0.85f + 0.15f * std::sin(18.0f * morlo::pi * t);
    const std::uint32_t glow = with_alpha_of(hex(0xFF781E), 0.9f * flicker);
    for (const raster::Path& segment : segment_paths(nixie_digit_segments(nixie_digit(t)), nixie_segments)) {
        // Each lit segment gets a glow from a 0.03-wide stroke outline, then a wide orange stroke,
        // then a thin pale core on top.
        pen.shadow(stroke_to_path(segment, 0.03f), 0.0f, 0.0f, 0.035f, glow);
        pen.stroke(segment, hex(0xFF963C), 0.026f);
        pen.stroke(segment, hex(0xFFE6B4), 0.01f);
    }

    // The glass highlight covers the digit, and only the outline goes over it.
    pen.fill_shader_clipped(arrow, arrow, linear({0.0f, 0.0f}, {0.3f, 0.6f}, nixie_glass));
    outline(pen, arrow, hex(0x140A04, 0xF0), hex(0xFFDCB4, 0xC8));
}

}  // namespace tech

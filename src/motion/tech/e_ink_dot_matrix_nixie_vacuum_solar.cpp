// Tech Lab, second set: "E-Ink" (e-paper whose page refreshes with a dark
// and a light flash), "Dot Matrix" (printer dots under a sweeping amber
// print head), "Nixie Tube" (a counting seven-segment digit in a glass
// tube), "Vacuum Tube" (a valve with a glowing heater) and "Solar Array"
// (photovoltaic cells crossed by a sun glint). All draw through the
// identity pen.

#include "motion/tech/e_ink_dot_matrix_nixie_vacuum_solar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/packs/pack_helpers.h"
#include "motion/tech/tech_lab_helpers.h"
#include "motion/pen.h"
#include "motion/sig/arrow.h"
#include "motion/sig/design_helpers.h"
#include "motion/sig/drawing_terms.h"
#include "motion/tech/designs.h"
#include "motion/paths.h"

namespace tech {

namespace {

using motion::ColorStop;
using raster::Point;
using sig::terms::alpha_of;
using sig::terms::channel;
using sig::terms::clamp01;
using sig::terms::hex;
using sig::terms::linear;
using sig::terms::smooth;
using sig::terms::solid;
using sig::terms::with_alpha_of;

// ---- E-Ink ------------------------------------------------------------

constexpr ColorStop e_ink_body[] = {{0.0f, hex(0xE8E8E0)}, {1.0f, hex(0xC4C4BC)}};
// Each capsule is a dot of radius 0.004, with its x hash scaled by 0.6 and its y hash used as it
// is.
constexpr std::uint32_t capsule_count = 120;
// The nine text lines sit at y = 0.2 + 0.07i, so the last one is at 0.76.
constexpr std::uint32_t text_lines = 9;
// The page shown before and after the refresh.
constexpr std::uint32_t first_page = 0;
constexpr std::uint32_t second_page = 50;
constexpr float page_turn = 0.62f;

// ---- Dot Matrix -------------------------------------------------------

constexpr ColorStop dot_matrix_body[] = {{0.0f, hex(0xFAF6EC)}, {1.0f, hex(0xD6D0C0)}};
// The grid has 273 dots, with centres from (0.02, 0.04) to (0.62, 1.04).
constexpr std::uint32_t grid_columns = 13;
constexpr std::uint32_t grid_rows = 21;

// ---- Nixie Tube -------------------------------------------------------

constexpr ColorStop nixie_body[] = {{0.0f, hex(0x5A3C28, 0xDC)}, {1.0f, hex(0x140C08, 0xF0)}};
// Each repeat period is clear at both ends and faint in the middle, so every 0.025-unit period
// paints one soft line.
constexpr ColorStop nixie_mesh[] = {
    {0.0f, hex(0xFFC896, 0x00)}, {0.5f, hex(0xFFC896, 0x16)}, {1.0f, hex(0xFFC896, 0x00)}};
constexpr ColorStop nixie_glass[] = {{0.0f, hex(0xFFFFFF, 0x50)}, {0.5f, hex(0xFFFFFF, 0x00)}};

// Each digit lists indices into nixie_segments, in the order they are stroked. For example,
// digit_7 is digit_1 with the top segment (0) added in front.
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
// Indexed directly by digit value. Only nixie_digit_segments reads this table, and it reduces its
// argument mod 10 first.
constexpr std::span<const std::uint8_t> digits[10] = {digit_0, digit_1, digit_2, digit_3, digit_4,
                                                      digit_5, digit_6, digit_7, digit_8, digit_9};
// All seven indices are used to draw the dim, unlit segments behind the glowing digit.
constexpr std::uint8_t all_segments[] = {0, 1, 2, 3, 4, 5, 6};

// ---- Vacuum Tube ------------------------------------------------------

constexpr Point filament[] = {{0.12f, 0.66f}, {0.2f, 0.62f}, {0.12f, 0.57f}, {0.2f, 0.52f},
                              {0.12f, 0.47f}, {0.2f, 0.42f}, {0.12f, 0.37f}, {0.2f, 0.32f}};
// A radial fade from nearly opaque grey at its centre to clear at radius 0.18.
constexpr ColorStop getter[] = {{0.0f, hex(0xC8C8D2, 0xE6)}, {1.0f, hex(0xC8C8D2, 0x00)}};
constexpr ColorStop plate[] = {{0.0f, hex(0x96969C)}, {1.0f, hex(0x46464C)}};
// There are two plates, each 0.05 wide, spanning x 0.045 … 0.095 and 0.245 … 0.295. They sit on
// either side of the filament's zigzag, which runs between x 0.12 and 0.2.
constexpr float plate_xs[] = {0.07f, 0.27f};
constexpr ColorStop bakelite[] = {{0.0f, hex(0x32241C)}, {1.0f, hex(0x0E0A08)}};

// ---- Solar Array ------------------------------------------------------

constexpr ColorStop solar_body[] = {{0.0f, hex(0x2846AA)}, {1.0f, hex(0x0A1650)}};
// Opaque at 0 and clear from 0.1 of the period onward. With the period equal to cell (0.09), this
// leaves a line about 0.009 wide at the start of each cell.
constexpr ColorStop cell_lines[] = {
    {0.0f, hex(0xD2D8E6, 0xDC)}, {0.1f, hex(0xD2D8E6, 0x00)}, {1.0f, hex(0xD2D8E6, 0x00)}};
// Square cells, 0.09 units a side.
constexpr float cell = 0.09f;

}  // namespace

// The corners sit at x 0.125 and 0.255 and at y 0.34, 0.47 and 0.6, making a digit 0.13 wide and
// 0.26 tall. Neighbouring segments share endpoints, so their strokes meet at the corners.
const Segment nixie_segments[7] = {
    {{0.125f, 0.34f}, {0.255f, 0.34f}}, {{0.255f, 0.34f}, {0.255f, 0.47f}}, {{0.255f, 0.47f}, {0.255f, 0.6f}},
    {{0.125f, 0.6f}, {0.255f, 0.6f}},   {{0.125f, 0.47f}, {0.125f, 0.6f}},  {{0.125f, 0.34f}, {0.125f, 0.47f}},
    {{0.125f, 0.47f}, {0.255f, 0.47f}},
};

// Each column is filled completely before the next one starts. An empty range yields an empty
// vector.
std::vector<Point> dot_grid_points(std::uint32_t first_column, std::uint32_t last_column) {
    std::vector<Point> points;
    for (std::uint32_t c = first_column; c < last_column; ++c)
        for (std::uint32_t r = 0; r < grid_rows; ++r) points.push_back({0.02f + 0.05f * float(c), 0.04f + 0.05f * float(r)});
    return points;
}

// Input order is kept, and nothing is selected when no sum comes within 0.08 of a.
std::vector<Point> dots_on_diagonal(std::span<const Point> points, float a) {
    std::vector<Point> selected;
    for (const Point& p : points)
        if (std::abs(p.x + p.y - a) < 0.08f) selected.push_back(p);
    return selected;
}

// table[i] is read with no range check, so every index must be below table.size(). Empty indices
// give an empty vector.
std::vector<raster::Path> segment_paths(std::span<const std::uint8_t> indices, std::span<const Segment> table) {
    std::vector<raster::Path> paths;
    for (const std::uint8_t i : indices) {
        const Point ends[] = {table[i].from, table[i].to};
        paths.push_back(packs::polyline_path(ends));
    }
    return paths;
}

// Taking the digit mod 10 keeps any input in range, so 13 yields the segments of 3.
std::span<const std::uint8_t> nixie_digit_segments(std::uint32_t digit) { return digits[digit % 10]; }

// For example, t = 0.37 gives tenths 3 and so digit 3, while t = 1.25 gives 12 and so digit 2.
std::uint32_t nixie_digit(float t) {
    // A phase below 0 (or not a number) shows the first digit rather than
    // converting a negative float to unsigned.
    const float tenths = std::trunc(10.0f * t);
    // The cap at 4.0e9 keeps the conversion below 2^32 when t is very large.
    const std::uint32_t n = tenths > 0.0f ? std::uint32_t(std::min(tenths, 4.0e9f)) : 0u;
    return n % 10;
}

// The path is rebuilt from the constant zigzag on every call.
raster::Path filament_path() { return packs::polyline_path(filament); }

void draw_e_ink(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, e_ink_body));

    raster::Path capsules;
    for (std::uint32_t i = 0; i < capsule_count; ++i) {
        const std::uint32_t s = i * 0x3C6EF372u;
        (void)capsules.push_circle(0.6f * packs::hash_unit(s + 0x6902A4CCu), packs::hash_unit(s + 0x073A1E85u), 0.004f);
    }
    pen.fill_shader_clipped(arrow, capsules, solid(hex(0x5A5A56, 0x5A)));

    const std::uint32_t page = t < page_turn ? first_page : second_page;
    for (std::uint32_t i = 0; i < text_lines; ++i) {
        const float v = packs::hash_unit((5u * i + page) * 0x9E3779B9u);
        const float y = 0.2f + 0.07f * float(i);
        const Point ends[] = {{0.04f, y}, {0.19f + 0.35f * v, y}};
        pen.stroke_clipped(arrow, packs::polyline_path(ends), hex(0x3C3C3A, 0x96), 0.018f);
    }

    // The three ramps clamp their arguments before easing. Each one climbs over the same phase
    // windows: 0.58 … 0.61, 0.62 … 0.65 and 0.66 … 0.72.
    const float a = smooth(clamp01((t - 0.58f) / 0.03f));
    const float b = smooth(clamp01((t - 0.62f) / 0.03f));
    const float c = smooth(clamp01((t - 0.66f) / 0.06f));
    const float dark = a * (1.0f - b);
    if (dark > 0.0f) pen.fill_shader_clipped(arrow, arrow, solid(with_alpha_of(hex(0x181818), dark)));
    const float light = b * (1.0f - c);
    if (light > 0.0f) pen.fill_shader_clipped(arrow, arrow, solid(with_alpha_of(hex(0xF0F0EA), light)));

    // The outline is a wide dark stroke followed by a narrow light one. The order matters:
    // reversing it would hide the light line under the dark rim.
    pen.stroke(arrow, hex(0x282828, 0xF0), 0.035f);
    pen.stroke(arrow, hex(0xFFFFFA, 0xB4), 0.014f);
}

void draw_dot_matrix(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, dot_matrix_body));

    const std::vector<Point> grid = dot_grid_points(0, grid_columns);
    raster::Path dots;
    for (const Point& p : grid) (void)dots.push_circle(p.x, p.y, 0.014f);
    pen.fill_shader_clipped(arrow, dots, solid(hex(0x6E685C)));

    raster::Path head;
    // The print head uses slightly larger dots (0.016 against 0.014), so each lit dot fully covers
    // the grey one beneath it.
    for (const Point& p : dots_on_diagonal(grid, 2.2f * t - 0.4f)) (void)head.push_circle(p.x, p.y, 0.016f);
    if (!head.empty()) pen.fill_shader_clipped(arrow, head, solid(hex(0xFFAA28)));

    pen.stroke(arrow, hex(0x28241E, 0xF0), 0.035f);
    pen.stroke(arrow, hex(0xFFFFFA, 0xC8), 0.014f);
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

    // All seven segments are stroked dimly first, so the lit digit stands out over a faint 8.
    for (const raster::Path& segment : segment_paths(all_segments, nixie_segments))
        pen.stroke_clipped(arrow, segment, hex(0x785032, 0x5A), 0.016f);

    // The phase 18πt gives nine full flicker cycles per loop. Flicker stays within 0.7 … 1.0, so
    // the glow's alpha factor ranges over 0.63 … 0.9.
    const float flicker = 0.85f + 0.15f * std::sin(18.0f * motion::kPi * t);
    const std::uint32_t glow = with_alpha_of(hex(0xFF781E), 0.9f * flicker);
    // The digit is picked from t, so a new numeral appears every tenth of the loop.
    for (const raster::Path& segment : segment_paths(nixie_digit_segments(nixie_digit(t)), nixie_segments)) {
        // The stroked segment is widened to a 0.03 outline and shadowed with zero offset and 0.035
        // blur. This gives a halo centred on the segment itself.
        pen.shadow(stroke_to_path(segment, 0.03f), 0.0f, 0.0f, 0.035f, glow);
        // A wide orange stroke is drawn first, then a narrow pale core on top, so each segment
        // looks hotter along its middle.
        pen.stroke(segment, hex(0xFF963C), 0.026f);
        pen.stroke(segment, hex(0xFFE6B4), 0.01f);
    }

    // The glass highlight fades from the top-left corner, with stops running only halfway along
    // (0, 0) → (0.3, 0.6).
    pen.fill_shader_clipped(arrow, arrow, linear({0.0f, 0.0f}, {0.3f, 0.6f}, nixie_glass));
    pen.stroke(arrow, hex(0x140A04, 0xF0), 0.035f);
    pen.stroke(arrow, hex(0xFFDCB4, 0xC8), 0.014f);
}

void draw_vacuum_tube(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();
    const raster::Path heater = filament_path();
    // Within 0.5 … 1.0 for every t.
    const float b = 0.75f + 0.15f * std::sin(6.0f * motion::kPi * t) + 0.1f * std::sin(22.0f * motion::kPi * t);

    // Brightness b drives both the heater glow's alpha and the core colour.
    glass_body(pen, arrow, hex(0xC8BEAA));
    // The getter's bright patch is centred at (0.03, 0.06), near the top-left of the arrow.
    pen.fill_shader_clipped(arrow, arrow, motion::radial_shader({0.03f, 0.06f}, 0.0f, {0.03f, 0.06f}, 0.18f, getter));
    pen.shadow(stroke_to_path(heater, 0.03f), 0.0f, 0.0f, 0.05f, with_alpha_of(hex(0xFF8C28), b));
    for (const float x : plate_xs)
        pen.fill_shader_clipped(arrow, sig::terms::rect(x - 0.025f, 0.3f, x + 0.025f, 0.68f),
                                linear({x - 0.025f, 0.0f}, {x + 0.025f, 0.0f}, plate));
    // At b = 1 the channel inputs are (255, 230, 160). At b = 0.5 they are (207.5, 145, 85), so
    // the heater reddens as it dims.
    const std::uint32_t core =
        motion::rgba(channel(160.0f + 95.0f * b), channel(60.0f + 170.0f * b), channel(10.0f + 150.0f * b));
    pen.stroke_clipped(arrow, heater, core, 0.012f);
    // The base is a rectangle from y = 0.74 down, spanning x −1 … 2 so the clip alone decides its
    // outline.
    pen.fill_shader_clipped(arrow, sig::terms::rect(-1.0f, 0.74f, 2.0f, 2.0f), linear({0.2f, 0.74f}, {0.5f, 1.0f}, bakelite));

    // The sweep's input climbs 0 … 1 over t = 0.2 … 0.7, and the band position 2w − 0.3 moves from
    // −0.3 to 1.7. The band is drawn only while w lies strictly between 0 and 1.
    const float w = smooth(clamp01((t - 0.2f) * 2.0f));
    if (w > 0.0f && w < 1.0f) packs::sheen_band(pen, arrow, 2.0f * w - 0.3f, 0.16f, hex(0xFFFFFF, 0x78));

    pen.stroke(arrow, hex(0x3C3832, 0xE6), 0.035f);
    pen.stroke(arrow, hex(0xFFFFFA, 0xE6), 0.014f);
}

void draw_solar_array(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, solar_body));

    // The tinted cells are filled through a single mask of the arrow. If pen.mask yields nothing,
    // only this tinting is skipped; the grid lines and glint still draw.
    if (const auto mask = pen.mask(arrow)) {
        for (std::uint32_t c = 0; c < 12; ++c)
            for (std::uint32_t r = 0; r < 20; ++r) {
                // Only cells with (c + r) divisible by 3 are tinted, for example (0, 0), (1, 2),
                // (2, 1) and (3, 0). That is 80 of the 240 cells.
                if ((c + r) % 3 != 0) continue;
                // The grid covers x 0 … 1.08 and y 0 … 1.8 in cell-sized steps.
                const float x = cell * float(c);
                const float y = cell * float(r);
                pen.fill_shader_masked(*mask, sig::terms::rect(x, y, x + cell, y + cell), solid(hex(0x5078DC, 0x32)));
            }
    }
    // Two repeating gradients, one horizontal and one vertical, lay thin lines at every multiple
    // of cell. Together they draw the cell borders.
    pen.fill_shader_clipped(arrow, arrow, linear({0.0f, 0.0f}, {cell, 0.0f}, cell_lines, raster::SpreadMode::Repeat));
    pen.fill_shader_clipped(arrow, arrow, linear({0.0f, 0.0f}, {0.0f, cell}, cell_lines, raster::SpreadMode::Repeat));

    // The glint's input climbs 0 … 1 over t = 0.1 … 0.7.
    const float h = smooth(clamp01((t - 0.1f) / 0.6f));
    if (h > 0.0f && h < 1.0f) {
        // The band position p runs from −0.3 to 1.7. The sparkle at (p/2, p/2) moves with it, from
        // (−0.15, −0.15) to (0.85, 0.85).
        const float p = 2.0f * h - 0.3f;
        packs::sheen_band(pen, arrow, p, 0.18f, hex(0xFFFFFF, 0xAA));
        pen.fill_shader_clipped(arrow, sig::sparkle_path(p / 2.0f, p / 2.0f, 0.05f), solid(hex(0xFFFFFF, 0xE6)));
    }

    pen.stroke(arrow, hex(0x0A0E28, 0xF0), 0.035f);
    pen.stroke(arrow, hex(0xDCE2F0, 0xE6), 0.014f);
}

}  // namespace tech

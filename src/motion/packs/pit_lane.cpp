// Pit Lane: "Carbon Stripe" (a carbon-fibre arrow with a racing stripe and
// speed streaks), "Checkered Flag" (a flag waving on a leaning pole) and
// "Track Curb" (an arrow in scrolling kerb stripes). All three draw through
// the identity pen; the flag's lean is in its own geometry.

#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "motion/gradient.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/kit/pack_helpers.h"
#include "motion/packs/designs.h"
#include "motion/paths.h"
#include "motion/pen.h"

namespace packs {

namespace {

using motion::ColorStop;
using raster::Point;
using sig::terms::alpha_of;
using sig::terms::clamp01;
using sig::terms::fract_trunc;
using sig::terms::hex;
using sig::terms::linear;
using sig::terms::smooth_step;
using sig::terms::two_pi;


// ---- Carbon Stripe ----------------------------------------------------

struct Streak {
    float x, y, length;
};
constexpr Streak carbon_streaks[] = {{0.5f, 0.64f, 0.12f}, {0.4f, 0.98f, 0.14f}, {0.12f, 0.77f, 0.1f}};
constexpr Point carbon_stripe[] = {{0.0f, -0.04f}, {0.11f, -0.04f}, {0.45f, 1.06f}, {0.34f, 1.06f}};
constexpr float carbon_pinstripes[] = {-0.016f, 0.126f};

constexpr ColorStop carbon_body[] = {{0.0f, hex(0x3E4048)}, {1.0f, hex(0x0E0E12)}};
constexpr ColorStop carbon_light_twill[] = {
    {0.0f, hex(0xFFFFFF, 0x00)}, {0.5f, hex(0xFFFFFF, 0x00)}, {0.51f, hex(0xFFFFFF, 0x1E)}, {1.0f, hex(0xFFFFFF, 0x00)}};
constexpr ColorStop carbon_dark_twill[] = {
    {0.0f, hex(0x000000, 0x46)}, {0.5f, hex(0x000000, 0x00)}, {1.0f, hex(0x000000, 0x46)}};
constexpr ColorStop carbon_stripe_fill[] = {{0.0f, hex(0xFF5446)}, {1.0f, hex(0xBA0E16)}};
constexpr ColorStop carbon_gloss[] = {{0.0f, hex(0xFFFFFF, 0x46)}, {1.0f, hex(0xFFFFFF, 0x00)}};

// Streaks slide out along (0.6, 0.8) behind the arrow, twice per loop,
// fading in over the first 0.15 of their run and out towards its end.
void carbon_speed_streaks(const motion::Pen& pen, float t) {
    for (int k = 0; k < 3; ++k) {
        const Streak& s = carbon_streaks[k];
        const float f = fract_trunc(0.31f * float(k) + 2.0f * t);
        const float l = 0.02f + 0.14f * f;
        const float m = (1.0f - f) * smooth_step(f / 0.15f);
        const raster::Path line =
            segment({s.x + l * 0.6f, s.y + l * 0.8f}, {s.x + (l + s.length) * 0.6f, s.y + (l + s.length) * 0.8f});
        pen.stroke(line, hex(0xDC1E24, alpha_of(0.7f * m)), 0.04f);
        pen.stroke(line, hex(0xFFFFFF, alpha_of(m)), 0.016f);
    }
}

// ---- Checkered Flag ---------------------------------------------------

constexpr float pole_dx = 0.357f;  // the pole's unit axis
constexpr float pole_dy = 0.934f;
constexpr float flag_top = 0.13f;
constexpr float flag_row = 0.0925f;

constexpr ColorStop gold[] = {{0.0f, hex(0xFFEA96)}, {0.5f, hex(0xD69E2A)}, {1.0f, hex(0x80540E)}};
constexpr ColorStop pole_fill[] = {{0.0f, hex(0x606470)}, {0.45f, hex(0xFAFAFF)}, {1.0f, hex(0x545864)}};

// The flag's surface: u runs from the pole (0) to the free edge (1), v along
// the pole. The wave is 1.25 wavelengths across and grows with u, so the
// edge at the pole never moves.
Point flag_point(float u, float v, float t) {
    const float a = two_pi * (1.25f * u - t);
    return {v * pole_dx + 0.55f * u * (0.95f + 0.05f * std::cos(a)),
            v * pole_dy + (0.045f * u * std::sin(a) + 0.07f * u * u)};
}

raster::Path flag_outline(float t) {
    std::array<Point, 17> points{};
    std::size_t n = 0;
    for (int b = 0; b <= 6; ++b) points[n++] = flag_point(float(b) / 6.0f, flag_top, t);
    for (int b = 1; b <= 4; ++b) points[n++] = flag_point(1.0f, flag_top + flag_row * float(b), t);
    for (int b = 5; b >= 0; --b) points[n++] = flag_point(float(b) / 6.0f, 0.5f, t);
    return motion::polygon_path(points);
}

// One channel of a cell: darkened in the wave's troughs (w = 0), lifted
// towards white on its crests (w = 1).
std::uint32_t shade_channel(std::uint32_t base, float w) {
    const float darker = std::min(std::max(std::round(float(base) * (1.0f - 0.32f * (1.0f - w))), 0.0f), 255.0f);
    return std::uint32_t(std::min(std::max(std::round(darker + (255.0f - darker) * (0.14f * w)), 0.0f), 255.0f));
}

std::uint32_t cell_colour(int r, int c, float t) {
    const bool light = (r + c) % 2 == 0;
    const std::uint32_t base[3] = {light ? 250u : 30u, light ? 250u : 30u, light ? 252u : 34u};
    const float w = 0.5f + 0.5f * std::cos(two_pi * (1.25f * (float(c) + 0.5f) / 6.0f - t));
    return shade_channel(base[0], w) | shade_channel(base[1], w) << 8 | shade_channel(base[2], w) << 16 |
           0xFF000000u;
}

// ---- Track Curb -------------------------------------------------------

struct RubberMark {
    float x, width;
};
constexpr RubberMark curb_marks[] = {{0.08f, 0.05f}, {0.18f, 0.02f}};

constexpr float curb_period = 0.26f;
constexpr ColorStop curb_stripes[] = {
    {0.0f, hex(0xE21E24)}, {0.5f, hex(0xE21E24)}, {0.505f, hex(0xFAFAF8)}, {1.0f, hex(0xFAFAF8)}};
constexpr ColorStop curb_gloss[] = {{0.0f, hex(0xFFFFFF, 0x32)}, {0.5f, hex(0x000000, 0x00)}, {1.0f, hex(0x000000, 0x50)}};

}  // namespace

void draw_carbon(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    carbon_speed_streaks(pen, t);
    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, carbon_body));
    pen.fill_shader_clipped(arrow, arrow,
                            linear({0.0f, 0.0f}, {0.04f, 0.04f}, carbon_light_twill, raster::SpreadMode::Repeat));
    pen.fill_shader_clipped(arrow, arrow,
                            linear({0.0f, 0.0f}, {0.04f, -0.04f}, carbon_dark_twill, raster::SpreadMode::Repeat));
    pen.fill_shader_clipped(arrow, motion::polygon_path(carbon_stripe),
                            linear({0.0f, 0.0f}, {0.12f, -0.03f}, carbon_stripe_fill));
    // Parallel to the stripe's edges, 0.016 outside them.
    for (const float x : carbon_pinstripes)
        pen.stroke_clipped(arrow, segment({x, -0.04f}, {x + 0.34f, 1.06f}), hex(0xF6F6F6), 0.014f);
    pen.fill_shader_clipped(arrow, arrow, motion::radial_shader({0.08f, 0.14f}, 0.0f, {0.08f, 0.14f}, 0.5f, carbon_gloss));
    // Off at both ends of the loop, so the last frame meets the first.
    const float g = smooth_step((t - 0.1f) / 0.45f);
    if (g > 0.0f && g < 1.0f) sheen_band(pen, arrow, 2.0f * g - 0.3f, 0.2f, hex(0xFFFFFF, 0x96));
    pen.stroke(arrow, hex(0x000000, 0xEB), 0.04f);
    pen.stroke(arrow, hex(0xCED2DC, 0xDC), 0.015f);
}

void draw_checkered(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path flag = flag_outline(t);
    // The pole's axis from 0.07 d to 1.16 d, 0.044 wide.
    const Point pole_points[] = {
        {0.045538f, 0.057526f}, {0.434668f, 1.07559f}, {0.393572f, 1.09129f}, {0.004442f, 0.073234f}};
    const raster::Path pole = motion::polygon_path(pole_points);

    sig::standard_shadow(pen, flag);
    sig::standard_shadow(pen, pole);
    for (int c = 0; c < 6; ++c) {
        const float ul = float(c) / 6.0f;
        const float ur = float(c + 1) / 6.0f;
        for (int r = 0; r < 4; ++r) {
            const float vt = flag_top + flag_row * float(r);
            const float vb = vt + flag_row;
            const Point quad[] = {flag_point(ul, vt, t), flag_point(ur, vt, t), flag_point(ur, vb, t),
                                  flag_point(ul, vb, t)};
            const raster::Path cell = motion::polygon_path(quad);
            const std::uint32_t colour = cell_colour(r, c, t);
            pen.fill(cell, colour);
            // A hairline in the cell's own colour closes the seams between cells.
            pen.stroke(cell, colour, 0.004f);
        }
    }
    pen.stroke(flag, hex(0x141418, 0xD2), 0.012f);

    pen.fill_shader(pole, linear({0.157952f, 0.474854f}, {0.199048f, 0.459146f}, pole_fill));
    pen.stroke(pole, hex(0x14161C, 0xDC), 0.012f);

    const Point finial_points[] = {{0.0f, 0.0f}, {0.058531f, 0.057912f}, {0.0357f, 0.0934f}, {-0.004981f, 0.082188f}};
    const raster::Path finial = motion::polygon_path(finial_points);
    pen.fill_shader(finial, linear({-0.01017f, 0.05741f}, {0.04587f, 0.03599f}, gold));
    pen.stroke(finial, hex(0x503206, 0xE6), 0.012f);

    const raster::Path knob = sig::terms::circle(0.041055f, 0.10741f, 0.026f);
    pen.fill_shader(knob, linear({0.01345f, 0.0912f}, {0.06866f, 0.12362f}, gold));
    pen.stroke(knob, hex(0x503206, 0xE6), 0.01f);
}

void draw_curb(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    sig::standard_shadow(pen, arrow);
    // One stripe period per loop along (0.371, 0.928).
    const float q = curb_period * t;
    const float r = q + curb_period;
    pen.fill_shader(arrow, linear({q * 0.371f, q * 0.928f}, {r * 0.371f, r * 0.928f}, curb_stripes,
                                  raster::SpreadMode::Repeat));
    pen.fill_shader_clipped(arrow, arrow, linear({0.0f, 0.2f}, {0.0f, 0.5f}, curb_gloss));
    for (const RubberMark& mark : curb_marks)
        pen.stroke_clipped(arrow, segment({mark.x, 0.1f}, {mark.x + 0.3f, 1.0f}), hex(0x181818, 0x32), mark.width);
    pen.stroke_clipped(arrow, motion::translate_path(arrow, 0.018f, 0.024f), hex(0xFFFFFF, 0x82), 0.022f);
    pen.stroke(arrow, hex(0x38383E, 0xEB), 0.04f);
}

}  // namespace packs

// Tech Lab, last five: "Thermal Vision" (heat blobs drifting under a thermal
// camera), "Terminal" (a console typing a line), "Minidisc" (a cartridge with
// a turning disc), "Mechanical Switch" (a key pressed and springing back) and
// "Laser Prism" (a beam split into six rays). All draw through the identity
// pen and end with the collection's two-stroke outline.

#include "motion/tech/thermal_terminal_minidisc_switch_prism.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "motion/color.h"
#include "motion/packs/pack_helpers.h"
#include "motion/tech/tech_lab_helpers.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "motion/sig/arrow.h"
#include "motion/sig/design_helpers.h"
#include "motion/sig/drawing_terms.h"
#include "motion/tech/designs.h"
#include "motion/sig/sig_paths.h"

namespace tech {

namespace {

using raster::Point;
using sig::terms::alpha_of;
using sig::terms::clamp01;
using sig::terms::frac;
using sig::terms::hex;
using sig::terms::solid;
using sig::terms::two_pi;
using sig::terms::with_alpha_scaled;

// Clamps first, so ramps such as (t − 0.3) × 2 can run below 0 or above 1 and still give 0 or 1.
float smoothstep(float x) { return sig::terms::smooth(clamp01(x)); }

// The wide dark stroke goes down first, so the thin light stroke stays visible on top of it.
void outline(const motion::Pen& pen, const raster::Path& arrow, std::uint32_t dark, std::uint32_t light) {
    pen.stroke(arrow, dark, 0.035f);
    pen.stroke(arrow, light, 0.014f);
}

// The alpha byte replaced by round(alpha × share).

// ---- Thermal Vision ---------------------------------------------------

constexpr std::uint32_t ironbow[6] = {hex(0x141478), hex(0x6E1EAA), hex(0xDC285A),
                                      hex(0xFF8214), hex(0xFFE650), hex(0xFFFFE6)};

// ---- Terminal ---------------------------------------------------------

constexpr std::uint32_t phosphor = hex(0x5AFF78);

// Left and top edges of character cell k: five cells a row.
Point cell(int k) { return {0.14f + 0.04f * float(k % 5), 0.39f + 0.09f * float(k / 5)}; }

// ---- Minidisc ---------------------------------------------------------

constexpr Point disc_centre{0.2f, 0.55f};
// Also the half-length of the turning sheen axis in draw_minidisc.
constexpr float disc_radius = 0.17f;

// ---- Laser Prism ------------------------------------------------------

constexpr Point split{0.17f, 0.44f};
// One Laser Prism ray: where it ends, starting from split, and its colour.
struct Ray {
    Point end;
    std::uint32_t colour;
};
// Array order sets each ray's lag in the pulse of draw_laser_prism.
constexpr Ray rays[] = {
    {{0.6f, 0.62f}, hex(0xFF2828)},  {{0.5f, 0.68f}, hex(0xFF9614)}, {{0.42f, 0.88f}, hex(0xFFF028)},
    {{0.36f, 0.98f}, hex(0x28DC50)}, {{0.24f, 0.8f}, hex(0x288CFF)}, {{0.08f, 0.76f}, hex(0x963CFF)},
};

// A straight line from a to b, drawn as a two-point open polyline.
raster::Path segment(Point a, Point b) {
    const Point points[] = {a, b};
    return packs::polyline_path(points);
}

}  // namespace

// x is clamped and scaled over the five spans between the six ironbow stops, then each byte is
// interpolated. For example, x = 0.9 gives f = 4.5, i = 4 and u = 0.5.
std::uint32_t thermal_palette(float x) {
    const float f = 5.0f * clamp01(x);
    // The cap keeps x = 1 on the last span with u = 1, instead of indexing ironbow[6].
    const int i = std::min(int(std::trunc(f)), 4);
    const float u = f - float(i);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float a = float(ironbow[i] >> shift & 0xFFu);
        const float b = float(ironbow[i + 1] >> shift & 0xFFu);
        const float v = std::min(std::max(std::round(a + (b - a) * u), 0.0f), 255.0f);
        out |= std::uint32_t(v) << shift;
    }
    return out;
}

// A stem runs down from (0.145, 0.24) to (0.145, 0.3). Two quadratic curves then bulge out to x =
// 0.185 and come back to the start point; no close is issued.
raster::Path letter_d_path() {
    raster::Path path;
    path.move_to(0.145f, 0.24f);
    path.line_to(0.145f, 0.3f);
    path.quad_to(0.185f, 0.3f, 0.185f, 0.27f);
    path.quad_to(0.185f, 0.24f, 0.145f, 0.24f);
    return path;
}

// Each of the 2n segments rises by (y1 − y0) / 2n and swaps sides, so even steps end on the right
// and the last step ends on the left at y1. With n = 7 from 0.42 to 0.86, each step is about
// 0.031.
raster::Path spring_path(float x, float y0, float y1, int n) {
    raster::Path path;
    path.move_to(x - 0.07f, y0);
    for (int i = 0; i < 2 * n; ++i)
        path.line_to(i % 2 == 0 ? x + 0.07f : x - 0.07f, y0 + float(i + 1) * (y1 - y0) / float(2 * n));
    return path;
}

// Twelve vertices: a 0.05-wide upright from y + 0.18 to y + 0.42, crossed by a 0.14-wide bar from
// y + 0.25 to y + 0.3. Passing the press offset as y moves the whole cross down.
raster::Path switch_stem_path(float x, float y) {
    return sig::terms::polygon({{x - 0.025f, y + 0.18f},
                                {x + 0.025f, y + 0.18f},
                                {x + 0.025f, y + 0.25f},
                                {x + 0.07f, y + 0.25f},
                                {x + 0.07f, y + 0.3f},
                                {x + 0.025f, y + 0.3f},
                                {x + 0.025f, y + 0.42f},
                                {x - 0.025f, y + 0.42f},
                                {x - 0.025f, y + 0.3f},
                                {x - 0.07f, y + 0.3f},
                                {x - 0.07f, y + 0.25f},
                                {x - 0.025f, y + 0.25f}});
}

void draw_thermal(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow,
                    sig::terms::linear({0.0f, 0.0f}, {0.5f, 1.0f}, {{0.0f, hex(0x8A2196)}, {1.0f, hex(0x2B1785)}}));
    for (std::uint32_t i = 0; i < 4; ++i) {
        // Seeds step by seed_step's value per blob, with four fixed offsets for the phase, x, y
        // and size.
        const std::uint32_t s = i * 0x9E3779B9u;
        const float f0 = packs::hash_unit(s + 0x2E2AC13Au);
        const float f1 = packs::hash_unit(s + 0x5C558274u);
        const float f2 = packs::hash_unit(s + 0x8A8043AEu);
        const float f3 = packs::hash_unit(s + 0xB8AB04E8u);
        // One small circle per loop, so each blob is back where it began.
        const float a = two_pi * (t + f0);
        const Point centre{0.12f + 0.2f * f1 + 0.04f * std::cos(a), 0.25f + 0.5f * f2 + 0.04f * std::sin(a)};
        // For hash values in 0 … 1 the radius lies in 0.18 … 0.24; the max keeps it at 0.0005 or
        // more, whatever the hash returns.
        const float radius = std::max(0.18f + 0.06f * f3, 0.0005f);
        const float heat = 0.7f + 0.3f * std::sin(a);
        pen.fill_shader_clipped(arrow, sig::terms::circle(centre.x, centre.y, radius),
                                sig::terms::radial(centre, radius,
                                                   {{0.0f, thermal_palette(heat)},
                                                    {0.35f, with_alpha_scaled(thermal_palette(0.7f * heat), 0.9f)},
                                                    {0.7f, with_alpha_scaled(thermal_palette(0.4f * heat), 0.5f)},
                                                    {1.0f, hex(0x6E1EAA, 0x00)}}));
    }
    outline(pen, arrow, hex(0x0A0628, 0xF0), hex(0xFFFFFF, 0xC8));
}

void draw_terminal(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow,
                    sig::terms::linear({0.0f, 0.0f}, {0.5f, 1.0f}, {{0.0f, hex(0x1E2224)}, {1.0f, hex(0x060808)}}));
    // Dark in the lower half of every 0.03.
    const motion::ColorStop scanlines[] = {{0.0f, hex(0x000000, 0x00)},
                                           {0.5f, hex(0x000000, 0x00)},
                                           {0.51f, hex(0x000000, 0x28)},
                                           {1.0f, hex(0x000000, 0x28)}};
    // Repeat spread tiles the 0.03 stripe down the whole arrow, and the step from 0.5 to 0.51
    // gives it a near-hard edge.
    pen.fill_shader_clipped(arrow, arrow,
                            motion::linear_shader({0.0f, 0.0f}, {0.0f, 0.03f}, scanlines, raster::SpreadMode::Repeat));

    const Point chevron[] = {{0.05f, 0.36f}, {0.1f, 0.41f}, {0.05f, 0.46f}};
    const raster::Path prompt = packs::polyline_path(chevron);
    // The glow is cast from the prompt's 0.02-wide outline so it follows the chevron; the crisp
    // stroke goes on top.
    pen.shadow(stroke_to_path(prompt, 0.02f), 0.0f, 0.0f, 0.02f, hex(0x5AFF78, 0x99));
    pen.stroke(prompt, phosphor, 0.018f);

    // A block every sixteenth of the loop, ten at most (from t = 0.625 on).
    const int n = std::min(std::max(int(std::trunc(16.0f * t)), 0), 10);
    // At t = 0.3, trunc(4.8) gives four blocks, in cells 0 … 3; ten blocks fill two rows of five.
    for (int k = 0; k < n; ++k) {
        const Point c = cell(k);
        pen.fill_shader_clipped(arrow, sig::terms::rect(c.x, c.y, c.x + 0.028f, c.y + 0.045f),
                                solid(hex(0x5AFF78, 0xD9)));
    }
    // The cursor blinks six times a loop and shows for the first 55 % of each blink. It sits in
    // cell n, just after the last block; with ten blocks that is cell 10 at (0.14, 0.57), the
    // start of a third row.
    if (frac(6.0f * t) < 0.55f) {
        const Point c = cell(n);
        const raster::Path underscore = sig::terms::rect(c.x, c.y + 0.035f, c.x + 0.03f, c.y + 0.05f);
        pen.shadow(underscore, 0.0f, 0.0f, 0.015f, hex(0x5AFF78, 0xB3));
        pen.fill_shader_clipped(arrow, underscore, solid(phosphor));
    }
    outline(pen, arrow, hex(0x000000, 0xF0), hex(0x6EFF8C, 0xC8));
}

void draw_minidisc(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();
    // The disc, its hub and its spindle hole all share disc_centre.
    const raster::Path disc = sig::terms::circle(disc_centre.x, disc_centre.y, disc_radius);

    pen.shadow(arrow, 0.03f, 0.06f, 0.05f, hex(0x001E28, 0x6E));
    pen.fill_shader(arrow, sig::terms::linear({0.0f, 0.0f}, {0.5f, 1.0f},
                                              {{0.0f, hex(0x8CDCDC, 0xD2)}, {1.0f, hex(0x146E82, 0xE6)}}));

    // The sheen's axis turns once a loop about the disc's centre.
    const float c = disc_radius * std::cos(two_pi * t);
    // c and s put the gradient's end points at opposite ends of a diameter. The first and last
    // stops match, so the colour is the same at both rim ends.
    const float s = disc_radius * std::sin(two_pi * t);
    pen.fill_shader_clipped(arrow, disc,
                            sig::terms::linear({0.2f - c, 0.55f - s}, {0.2f + c, 0.55f + s},
                                               {{0.0f, hex(0x969CAA)},
                                                {0.25f, hex(0xFAFCFF)},
                                                {0.5f, hex(0x828896)},
                                                {0.75f, hex(0xF0F4FF)},
                                                {1.0f, hex(0x969CAA)}}));
    // Transparent out to 0.6 of the radius, then a tinted rim whose alpha drops from 0x46 to 0x28
    // at the edge.
    pen.fill_shader_clipped(arrow, disc,
                            sig::terms::radial(disc_centre, disc_radius,
                                               {{0.6f, hex(0xB48CFF, 0x00)},
                                                {0.85f, hex(0xB48CFF, 0x46)},
                                                {1.0f, hex(0x78DCFF, 0x28)}}));
    // The hub goes down before the darker spindle hole, so the smaller circle lands on top of the
    // larger.
    pen.fill_shader_clipped(arrow, sig::terms::circle(disc_centre.x, disc_centre.y, 0.04f), solid(hex(0x3C4048)));
    pen.fill_shader_clipped(arrow, sig::terms::circle(disc_centre.x, disc_centre.y, 0.015f), solid(hex(0x14161A)));

    const raster::Path shutter =
        sig::terms::rounded({{0.04f, 0.22f}, {0.2f, 0.22f}, {0.2f, 0.32f}, {0.04f, 0.32f}}, 0.012f);
    pen.fill_shader_clipped(arrow, shutter, solid(hex(0x1E2228)));
    // Five points trace the letter M on the shutter, beside the D of letter_d_path.
    const Point m[] = {{0.07f, 0.3f}, {0.07f, 0.24f}, {0.095f, 0.27f}, {0.12f, 0.24f}, {0.12f, 0.3f}};
    pen.stroke_clipped(arrow, packs::polyline_path(m), hex(0xF0F0F0), 0.01f);
    pen.stroke_clipped(arrow, letter_d_path(), hex(0xF0F0F0), 0.01f);

    // g ramps from 0 at t = 0.3 to 1 at t = 0.8. The band is drawn only strictly between those
    // times, and its position moves from −0.3 to 1.7.
    const float g = smoothstep((t - 0.3f) * 2.0f);
    if (g > 0.0f && g < 1.0f) packs::sheen_band(pen, arrow, 2.0f * g - 0.3f, 0.16f, hex(0xFFFFFF, 0x6E));
    outline(pen, arrow, hex(0x003C46, 0xE6), hex(0xDCFFFF, 0xE6));
}

void draw_mech_switch(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    // Down over the first 0.12 of the loop, then a damped spring back that
    // has died away (below 0.0004) by the loop's end.
    float d;
    // The spring branch starts at exp(0) × cos(0) = 1, a full press. After that the cosine dips d
    // below zero, which lifts the key above rest.
    if (t < 0.12f) {
        d = smoothstep(t / 0.12f);
    } else {
        const float u = t - 0.12f;
        d = std::exp(-9.0f * u) * std::cos(34.0f * u);
    }
    // p is the press depth, at most 0.08, and it moves both the spring's top and the stem.
    const float p = 0.08f * d;

    glass_body(pen, arrow, hex(0xC8D2E1));
    // Only the top end follows p, so the seven coils squeeze as the key goes down.
    const raster::Path spring = spring_path(0.19f, 0.42f + p, 0.86f, 7);
    // The dark stroke and then the light one give the coil wire its edge.
    pen.stroke_clipped(arrow, spring, hex(0x8C461E), 0.026f);
    pen.stroke_clipped(arrow, spring, hex(0xF0A064), 0.012f);
    const raster::Path stem = switch_stem_path(0.19f, p);
    pen.fill_shader_clipped(arrow, stem,
                            sig::terms::linear({0.12f, 0.0f}, {0.26f, 0.0f},
                                               {{0.0f, hex(0xFF5A50)}, {1.0f, hex(0xAA1418)}}));
    pen.stroke_clipped(arrow, stem, hex(0x5A0000, 0xC8), 0.008f);
    // Runs from x = −1 to 2, so after clipping a faint housing line crosses the whole arrow at y =
    // 0.44; it does not move with p.
    pen.stroke_clipped(arrow, segment({-1.0f, 0.44f}, {2.0f, 0.44f}), hex(0x8C96AA, 0x5A), 0.01f);
    outline(pen, arrow, hex(0x465064, 0xE6), hex(0xFFFFFF, 0xEB));
}

void draw_laser_prism(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    glass_body(pen, arrow, hex(0xD2DCF0));
    // The white beam runs from near the tip to the split point, with a glow cast from its
    // 0.03-wide outline.
    const raster::Path beam = segment({0.03f, 0.08f}, split);
    pen.shadow(stroke_to_path(beam, 0.03f), 0.0f, 0.0f, 0.025f, hex(0xFFFFFF, 0xC8));
    pen.stroke_clipped(arrow, beam, hex(0xFFFFFF), 0.02f);

    for (int i = 0; i < 6; ++i) {
        // Two waves a loop, each ray a sixth of a wave behind the one before.
        const float e = 0.6f + 0.4f * std::sin(two_pi * (2.0f * t - float(i) / 6.0f));
        const raster::Path ray = segment(split, rays[i].end);
        const std::uint32_t rgb = rays[i].colour & 0x00FFFFFFu;
        // e lies in 0.2 … 1.0, so the glow's alpha is 0.7 e of full and the stroke's is 0.9 e.
        // alpha_of turns each share into the top byte.
        pen.shadow(stroke_to_path(ray, 0.03f), 0.0f, 0.0f, 0.02f, rgb | std::uint32_t(alpha_of(0.7f * e)) << 24);
        pen.stroke_clipped(arrow, ray, rgb | std::uint32_t(alpha_of(0.9f * e)) << 24, 0.022f);
    }
    // Drawn without clipping, a bright dot marks where the rays fan out.
    pen.fill(sig::terms::circle(split.x, split.y, 0.018f), hex(0xFFFFFF, 0xE6));

    const float q = 0.5f - 0.5f * std::cos(two_pi * t);
    // q runs from 0 at t = 0 to 1 at t = 0.5, and the fourth power keeps the sparkle brief. f
    // exceeds 0.05 only for q above about 0.47, which is roughly t from 0.24 to 0.76. At t = 0.5
    // the sparkle reaches size 0.06 and full alpha.
    const float f = q * q * q * q;
    if (f > 0.05f) pen.fill(sig::sparkle_path(0.05f, 0.11f, 0.06f * f), hex(0xFFFFFF, alpha_of(f)));
    outline(pen, arrow, hex(0x46506E, 0xDC), hex(0xFFFFFF, 0xF0));
}

}  // namespace tech

/*
 * Draws the arrow-surface effects, each from the phase t within the loop, onto a Canvas through
 * the draw, glow and Pen helpers. Most start with standard_arrow_body's shadow, fill and outline,
 * then add a layer clipped to the arrow or a final stroke; the order of calls sets what lies on
 * top. aurora_colours, shine_band, candy_stripe, echo_offset and wiggle_degrees give each frame's
 * colours or geometry apart from drawing.
 */
#include "motion/effects/arrow_surface.h"

#include <cmath>

#include "base/saturate.h"
#include "motion/color.h"
#include "motion/draw.h"
#include "motion/effects/building_blocks.h"
#include "motion/glow.h"
#include "motion/paths.h"
#include "motion/pen.h"

namespace motion {

namespace {

constexpr MetalFinish kLiquidGold{
    {{{0.0f, rgba(0xFF, 0xEC, 0x96)}, {0.55f, rgba(0xF0, 0xBA, 0x3C)}, {1.0f, rgba(0xB0, 0x70, 0x14)}}},
    rgba(0x5C, 0x3A, 0x08)};
constexpr MetalFinish kChrome{
    {{{0.0f, rgba(0xFA, 0xFC, 0xFF)}, {0.55f, rgba(0xB0, 0xB8, 0xC8)}, {1.0f, rgba(0x78, 0x80, 0x92)}}},
    rgba(0x2C, 0x30, 0x3C)};

// The shine has crossed the arrow once 55 % of the loop has passed.
constexpr float kShineSweep = 0.55f;

constexpr std::uint32_t kNeonPink = rgba(0xFF, 0x3C, 0xC8);

}  // namespace

std::array<std::uint32_t, 3> aurora_colours(float t) {
    // Hues wrap inside hsv, so t = 0.8 gives hues 0.8, 0.02 and 0.25.
    return {hsv(t, 0.75f, 1.0f), hsv(t + 0.22f, 0.8f, 1.0f), hsv(t + 0.45f, 0.8f, 0.95f)};
}

void draw_aurora(Canvas& canvas, const raster::Path& arrow, float t) {
    const std::array<std::uint32_t, 3> c = aurora_colours(t);
    const ColorStop stops[] = {{0.0f, c[0]}, {0.5f, c[1]}, {1.0f, c[2]}};
    // The gradient runs from (0, 0) to (0.6, 1), corner to corner across the arrow's box.
    standard_arrow_body(canvas, arrow, linear_shader(raster::Point{0.0f, 0.0f}, raster::Point{0.6f, 1.0f}, stops),
                        rgba(0xFF, 0xFF, 0xFF));
}

void draw_neon_breath(Canvas& canvas, const raster::Path& arrow, float t) {
    const float breath = pulse(t);
    const std::uint32_t neon = rgba(0x00, 0xEB, 0xFF);
    // Both glow arguments rise with the pulse: 0.06 and 0.5 at t = 0, 0.16 and 1 at t = 0.5.
    glow(canvas, arrow, neon, 0.06f + 0.1f * breath, 0.5f + 0.5f * breath);
    // The dark fill is laid after the glow, so it lies over the glow inside the arrow.
    fill_path(canvas, arrow, rgba(0x0E, 0x10, 0x1A));
    stroke_path(canvas, arrow, neon, 0.055f);
}

const MetalFinish& metal_finish(MotionKind kind) { return kind == MotionKind::Chrome ? kChrome : kLiquidGold; }

std::optional<raster::Path> shine_band(float t) {
    // p runs from 0 to 1 over the first 55 % of the loop: t = 0.275 gives p = 0.5, while t ≥ 0.55
    // or a not-a-number t gives no band.
    const float p = std::min(t / kShineSweep, 1.0f);
    if (!(p < 1.0f)) return std::nullopt;
    // The band's left edge moves from −0.5 toward 1.1, starting left of the arrow's 0 … 0.6 span
    // and ending right of it.
    const float x0 = 1.6f * p - 0.5f;
    const raster::Point band[] = {{x0, -0.3f}, {x0 + 0.16f, -0.3f}, {x0 + 0.16f, 1.4f}, {x0, 1.4f}};
    // Rotating about the band's own left edge at mid height keeps the same lean wherever it
    // stands.
    return rotate_path(polygon_path(band), 25.0f, x0, 0.5f);
}

void draw_metal(Canvas& canvas, const raster::Path& arrow, float t, const MetalFinish& finish) {
    standard_arrow_body(canvas, arrow, vertical_gradient(finish.stops), finish.outline);
    if (const std::optional<raster::Path> band = shine_band(t)) {
        // White at alpha 191, limited to the arrow by using the arrow as clip.
        fill_path_clipped(canvas, arrow, *band, rgba(0xFF, 0xFF, 0xFF, 191));
    }
    // Again, over the shine's edge.
    stroke_path(canvas, arrow, finish.outline, 0.05f);
}

raster::Path candy_stripe(int k, float t) {
    // Period and slide are both 0.2, so stripe k at t = 1 stands where stripe k + 1 stood at t =
    // 0, and the loop joins seamlessly.
    const float x0 = 0.2f * float(k) + 0.2f * t;
    // Top at y −0.2, bottom at 1.2, slanting 0.8 to the right over that height, past the arrow's 0
    // … 1.
    const raster::Point stripe[] = {{x0, -0.2f}, {x0 + 0.1f, -0.2f}, {x0 + 0.9f, 1.2f}, {x0 + 0.8f, 1.2f}};
    return polygon_path(stripe);
}

void draw_candy_stripe(Canvas& canvas, const raster::Path& arrow, float t) {
    const std::uint32_t outline = rgba(0x7A, 0x0D, 0x1F);
    standard_arrow_body(canvas, arrow, rgba(0xFF, 0xFF, 0xFF), outline);
    // Every stripe is clipped to the same arrow: one mask serves all sixteen.
    const Pen pen(canvas);
    if (const std::optional<raster::Mask> clip = pen.mask(arrow)) {
        const raster::Color red = raster_color(rgba(0xE8, 0x24, 0x40));
        // Left edges at t = 0 run from −1.6 for k = −8 to 1.4 for k = 7.
        for (int k = -8; k <= 7; ++k) pen.fill_shader_masked(*clip, candy_stripe(k, t), raster::Shader::solid(red));
    }
    stroke_path(canvas, arrow, outline, 0.05f);
}

void draw_marching_neon(Canvas& canvas, const raster::Path& arrow, float t) {
    glow(canvas, arrow, kNeonPink, 0.07f, 0.6f);
    fill_path(canvas, arrow, rgba(0x18, 0x0A, 0x28, 235));
    stroke_path(canvas, arrow, with_alpha(kNeonPink, 89), 0.05f);
    // One period (0.09 + 0.06) per loop, so the last frame runs into the first.
    stroke_dashed(canvas, arrow, kNeonPink, 0.065f, 0.09f, 0.06f, -0.15f * t);
}

float echo_offset(float m, float t) { return 0.07f * m * pulse(t); }

void draw_echo(Canvas& canvas, const raster::Path& arrow, float t) {
    // The farther echo first, so the nearer one lies over it.
    for (float m : {2.0f, 1.0f}) {
        const float d = echo_offset(m, t);
        // Alpha falls with distance: m = 1 gives round(255 × 0.22) = 56, m = 2 gives round(255 ×
        // 0.11) = 28.
        const std::uint8_t a = morlo::round_u8(255.0f * morlo::saturate_unit(0.22f / m));
        // The same offset in x and y moves each echo along the diagonal.
        fill_path(canvas, translate_path(arrow, d, d), rgba(0x96, 0x6E, 0xFF, a));
    }
    const ColorStop body[] = {{0.0f, rgba(0xB4, 0x96, 0xFF)}, {1.0f, rgba(0x6E, 0x46, 0xF0)}};
    standard_arrow_body(canvas, arrow, vertical_gradient(body), rgba(0xFF, 0xFF, 0xFF));
}

float wiggle_degrees(float t) { return 9.0f * std::sin(two_pi * t); }

void draw_wiggle(Canvas& canvas, const raster::Path& arrow, float t) {
    // Rotating about the tip at (0, 0) keeps the tip still while the tail swings.
    const raster::Path wiggled = rotate_path(arrow, wiggle_degrees(t), 0.0f, 0.0f);
    // The shadow comes from the rotated path, so it rocks with the arrow.
    drop_shadow(canvas, wiggled, 0.03f, 0.05f, 1.0f);
    // The gradient stays upright in the canvas while the arrow rocks.
    const ColorStop body[] = {{0.0f, rgba(0xFF, 0xC8, 0x46)}, {1.0f, rgba(0xFF, 0x6E, 0x28)}};
    fill_path_paint(canvas, wiggled, vertical_gradient(body));
    stroke_path(canvas, wiggled, rgba(0x46, 0x1E, 0x0A), 0.05f);
}

}  // namespace motion

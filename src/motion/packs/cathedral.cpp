// The Cathedral designs: Stained Glass (the arrow as a rose window), Ivory
// Arch (a Gothic window lit by candles, leaning 28°) and Iron Spire (a
// belfry spire with a swinging bell, leaning 42°), and their two paths.

#include "motion/packs/cathedral.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "motion/color.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/kit/pack_helpers.h"
#include "motion/packs/designs.h"
#include "motion/paths.h"

namespace packs {

using namespace sig::terms;

namespace {

// Pane k of the rose window, in order round the boss.
constexpr std::array<std::uint32_t, 8> glass = {
    hex(0xD6203C), hex(0x285ADC), hex(0xFAB828), hex(0x1EA060),
    hex(0x8C3CC8), hex(0xF06E1E), hex(0x28AAD2), hex(0xE65096),
};

// −28° about the hotspot.
constexpr raster::Transform arch_lean{0.882948f, 0.469472f, -0.469472f, 0.882948f, 0.0f, 0.0f};

// Half of a pane's quarter_pi step, so ray(a + pi_over_8) is the middle point of a wedge's outer
// edge. Each wedge is the quadrilateral c, ray(a), mid ray, ray(a_next), with every outer corner
// 1.6 from the boss.
constexpr float pi_over_8 = 0.3926991f;
// sin(ten_pi × t) runs five whole periods as t goes from 0 to 1.
constexpr float ten_pi = 10.0f * morlo::pi;

// Linear blend of one 8-bit channel, rounded to nearest and clamped to 0 … 255: f = 0 gives a, f =
// 1 gives b, and a = 0, b = 255, f = 0.45 gives 114.75, so 115.
std::uint8_t mix_channel(std::uint8_t a, std::uint8_t b, float f) {
    const float v = std::round(float(a) + (float(b) - float(a)) * f);
    return std::uint8_t(std::min(std::max(v, 0.0f), 255.0f));
}

// Red, green and blue mixed; the alpha given.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, float f, std::uint8_t alpha = 255) {
    // Alpha is not blended: it defaults to 255, and the stained glass cast passes 0x99.
    return motion::rgba(mix_channel(motion::red(a), motion::red(b), f),
                        mix_channel(motion::green(a), motion::green(b), f),
                        mix_channel(motion::blue(a), motion::blue(b), f), alpha);
}

// Rounds to nearest and clamps to a byte; for example 120 + 135 × 0.72 = 217.2 gives 217.
std::uint8_t round_byte(float v) { return std::uint8_t(std::min(std::max(std::round(v), 0.0f), 255.0f)); }

}  // namespace

// The path runs clockwise from the apex: the right-hand cubic, down the right wall, across the
// base, up the left wall and the mirrored cubic back. The last control point of each cubic lies
// straight above the springing point, so the curve meets the vertical wall with a vertical tangent
// and no corner.
raster::Path lancet_arch_path(float a, float b, float c, float f) {
    raster::Path path;
    path.move_to(0.0f, a);
    path.cubic_to(0.45f * b, a + 0.6f * b, b, a + 0.9f * b, b, c);
    path.line_to(b, f);
    path.line_to(-b, f);
    path.line_to(-b, c);
    path.cubic_to(-b, a + 0.9f * b, -0.45f * b, a + 0.6f * b, 0.0f, a);
    path.close();
    return path;
}

raster::Path spire_bell_path() {
    raster::Path path;
    path.move_to(-0.028f, 0.84f);
    path.quad_to(-0.03f, 0.765f, 0.0f, 0.76f);
    path.quad_to(0.03f, 0.765f, 0.028f, 0.84f);
    path.line_to(0.038f, 0.862f);
    path.line_to(-0.038f, 0.862f);
    path.close();
    return path;
}

// Layers from the bottom: a coloured cast shadow, a dark shadow, the eight panes and their leads
// inside the arrow, the boss, a glaze highlight and the outline.
void draw_stained_glass(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();
    const raster::Point c{0.17f, 0.52f};

    // The cast light runs through all eight glass colours once per loop.
    const float s = 8.0f * t;
    // Wrapped into 0 … 7 even for a phase outside [0, 1), so the table is
    // never read past its ends.
    const int i = (int(std::trunc(s)) % 8 + 8) % 8;
    // Together with i this cross-fades the cast colour from pane i to pane i + 1, and (i + 1) % 8
    // wraps pane 7 back to pane 0; t = 0.3 gives s = 2.4, so panes 2 and 3.
    const float f = fract_trunc(s);
    const std::uint32_t cast = mix(glass[std::size_t(i)], glass[std::size_t((i + 1) % 8)], f, 0x99);
    // The wide coloured shadow goes down first; the tighter dark one lies on top of it.
    pen.shadow(arrow, 0.05f, 0.09f, 0.07f, cast);
    pen.shadow(arrow, 0.03f, 0.05f, 0.03f, hex(0x000000, 0x46));

    // A point 1.6 from the boss at the given angle.
    const auto ray = [&](float angle) {
        return raster::Point{c.x + 1.6f * std::cos(angle), c.y + 1.6f * std::sin(angle)};
    };

    // With an empty mask the panes and leads are skipped; the boss, glaze and outline are still
    // drawn.
    if (const auto inside = pen.mask(arrow)) {
        for (int k = 0; k < 8; ++k) {
            // Pane k spans a quarter turn, starting at k × π/4 − 1.3208, so the eight wedges close
            // the full turn.
            const float a = float(k) * morlo::quarter_pi - 1.3208f;
            const float a_next = float(k + 1) * morlo::quarter_pi - 1.3208f;
            const raster::Path wedge = polygon({c, ray(a), ray(a + pi_over_8), ray(a_next)});
            // 1 while the wave of light is on this pane.
            const float w = 0.5f + 0.5f * std::cos(two_pi * (t - float(k) / 8.0f));
            // w is 1 at t = k/8, so the bright wave goes round the panes once per loop.
            const std::uint32_t base = glass[std::size_t(k)];
            // light is the pane colour 45% of the way to white; dark is 55% of the way to a
            // near-black.
            const std::uint32_t light = mix(base, hex(0xFFFFFF), 0.45f);
            const std::uint32_t dark = mix(base, motion::rgba(10, 6, 20), 0.55f);
            // As w rises the centre moves from base to light and the rim from 30% to 80% of the
            // way from dark to base.
            pen.fill_shader_masked(*inside, wedge,
                                   radial(c, 0.75f, {{0.0f, mix(base, light, w)},
                                                     {1.0f, mix(dark, base, 0.3f + 0.5f * w)}}));
        }
        // The leads come after all the wedges so each one covers the seam between two panes; they
        // use the same start angles as the panes.
        for (int k = 0; k < 8; ++k)
            pen.stroke_masked(*inside, segment(c, ray(float(k) * morlo::quarter_pi - 1.3208f)), hex(0x222026), 0.024f);
        // A ring at radius 0.27 crosses all eight leads.
        pen.stroke_masked(*inside, circle(c.x, c.y, 0.27f), hex(0x222026), 0.022f);
    }

    // The boss lies outside the mask, over the point where the leads meet at c.
    const raster::Path boss = circle(c.x, c.y, 0.075f);
    pen.fill_shader(boss, radial({0.15f, 0.5f}, 0.1f, {{0.0f, hex(0xFFF6C8)}, {1.0f, hex(0xE6A028)}}));
    pen.stroke(boss, hex(0x222026), 0.024f);

    // Clipped to the arrow, this glaze is transparent from 0.4 of the way along its gradient.
    pen.fill_shader_clipped(arrow, arrow,
                            linear({0.0f, 0.0f}, {0.5f, 0.9f}, {{0.0f, hex(0xFFFFFF, 0x50)}, {0.4f, hex(0xFFFFFF, 0x00)}}));

    // A wide dark outline, then a thin pale line down its middle.
    pen.stroke(arrow, hex(0x1E1C22), 0.055f);
    pen.stroke(arrow, hex(0xA0A0AC, 0xD2), 0.014f);
}

// Everything is drawn through arch_lean. Layers from the bottom: shadows, the ivory arch, its
// moulding, the recess, the glowing openings, the recess edges, the plinth and the arch outline.
void draw_ivory_arch(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, arch_lean);

    // The outer arch has its apex at 0 and base at 1.0; the recess starts lower and is narrower;
    // the moulding lies between the two.
    const raster::Path outer = lancet_arch_path(0.0f, 0.27f, 0.459f, 1.0f);
    const raster::Path recess = lancet_arch_path(0.18f, 0.17f, 0.469f, 0.9f);
    const raster::Path moulding = lancet_arch_path(0.07f, 0.225f, 0.4525f, 1.0f);
    const raster::Path lancet = lancet_arch_path(0.5f, 0.052f, 0.5884f, 0.86f);
    // Two lancets 0.07 either side of the axis and a round window 0.048 across at (0, 0.4).
    const std::array<raster::Path, 3> openings{motion::translate_path(lancet, -0.07f, 0.0f),
                                               motion::translate_path(lancet, 0.07f, 0.0f),
                                               circle(0.0f, 0.4f, 0.048f)};
    // The plinth overlaps the arch's base, which ends at y = 1.0.
    const raster::Path plinth = rounded({{-0.31f, 0.97f}, {0.31f, 0.97f}, {0.31f, 1.05f}, {-0.31f, 1.05f}}, 0.02f);
    // A horizontal gradient spanning x0 … x1, so the arch and the wider plinth each get the full
    // shading.
    const auto ivory = [](float x0, float x1) {
        return linear({x0, 0.0f}, {x1, 0.0f}, {{0.0f, hex(0xFFFBEE)}, {0.55f, hex(0xE8DCBE)}, {1.0f, hex(0xB09E7C)}});
    };

    // The candles flicker twice and five times per loop.
    const float g = clamp01(0.72f + 0.16f * std::sin(four_pi * t) + 0.12f * std::sin(ten_pi * t + 1.3f));

    // Both shadows go down before any fill, so neither falls on the arch.
    sig::standard_shadow(pen, outer);
    sig::standard_shadow(pen, plinth);

    pen.fill_shader(outer, ivory(-0.27f, 0.27f));

    // The moulding line, then a pale copy 0.008 right and 0.01 down, both clipped to the arch.
    pen.stroke_clipped(outer, moulding, hex(0x96805C, 0x96), 0.012f);
    pen.stroke_clipped(outer, motion::translate_path(moulding, 0.008f, 0.01f), hex(0xFFFCF0, 0xAA), 0.008f);

    pen.fill_shader(recess, linear({-0.17f, 0.2f}, {0.17f, 0.9f}, {{0.0f, hex(0xCEBE98)}, {1.0f, hex(0x968260)}}));

    // Each opening's glow is drawn before its fill, so only the halo outside the opening shows.
    for (const raster::Path& opening : openings) pen.shadow(opening, 0.0f, 0.0f, 0.04f, hex(0xFFBE5A, alpha_of(0.55f * g)));

    // g = 1 gives a flame of (255, 214, 120) and an ember of (220, 130, 50); g = 0.5 gives (188,
    // 137, 70) and (140, 80, 32).
    const std::uint32_t flame = motion::rgba(round_byte(120.0f + 135.0f * g), round_byte(60.0f + 154.0f * g),
                                             round_byte(20.0f + 100.0f * g));
    const std::uint32_t ember = motion::rgba(round_byte(60.0f + 160.0f * g), round_byte(30.0f + 100.0f * g),
                                             round_byte(14.0f + 36.0f * g));
    for (const raster::Path& opening : openings) {
        // The gradient is centred low at y = 0.82, so the bottoms of the openings glow most.
        pen.fill_shader(opening, radial({0.0f, 0.82f}, 0.5f, {{0.0f, flame}, {1.0f, ember}}));
        pen.stroke(opening, hex(0x6E583A, 0xE6), 0.012f);
    }

    pen.stroke(recess, hex(0x6E5A3C, 0xDC), 0.012f);
    // The same offset pale line as for the moulding, now along the recess edge.
    pen.stroke_clipped(outer, motion::translate_path(recess, 0.008f, 0.01f), hex(0xFFFAEC, 0xAA), 0.008f);

    pen.fill_shader(plinth, ivory(-0.31f, 0.31f));
    pen.stroke(plinth, hex(0x786446, 0xE6), 0.014f);

    // The outline comes last, over the plinth and every opening.
    pen.stroke(outer, hex(0x786446, 0xEB), 0.018f);
}

// Everything is drawn through sig::object_lean. Layers from the bottom: shadows, the tower, the
// lit window with its swinging bell, the two-tone spire with crockets, the travelling band, the
// collar and the boss.
void draw_iron_spire(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, sig::object_lean);

    // The spire, and its left and right halves split along the axis for two-tone shading.
    const raster::Path spire = polygon({{0.0f, 0.0f}, {0.075f, 0.52f}, {-0.075f, 0.52f}});
    const raster::Path spire_left = polygon({{0.0f, 0.0f}, {-0.075f, 0.52f}, {0.0f, 0.52f}});
    const raster::Path spire_right = polygon({{0.0f, 0.0f}, {0.0f, 0.52f}, {0.075f, 0.52f}});
    // A trapezoid widening from 0.24 at its top to 0.30 at its base.
    const raster::Path tower = rounded({{-0.12f, 0.6f}, {0.12f, 0.6f}, {0.15f, 1.06f}, {-0.15f, 1.06f}}, 0.012f);
    const raster::Path window = lancet_arch_path(0.66f, 0.055f, 0.7535f, 0.96f);
    const raster::Path collar = rounded({{-0.13f, 0.57f}, {0.13f, 0.57f}, {0.13f, 0.62f}, {-0.13f, 0.62f}}, 0.012f);

    // lamp runs 0.6 … 1.0, twice per loop.
    const float lamp = 0.8f + 0.2f * std::sin(four_pi * t);
    // Degrees; positive turns the bell's lip towards −x of the pen.
    const float swing = 22.0f * std::sin(two_pi * t);

    // Both shadows go down before the fills.
    sig::standard_shadow(pen, spire);
    sig::standard_shadow(pen, tower);

    pen.fill_shader(tower, linear({-0.15f, 0.0f}, {0.15f, 0.0f},
                                  {{0.0f, hex(0x646672)}, {0.5f, hex(0x34363E)}, {1.0f, hex(0x14141A)}}));
    for (const float y : {0.7f, 0.8f, 0.9f, 1.0f})
        pen.stroke_clipped(tower, segment({-0.2f, y}, {0.2f, y}), hex(0x000000, 0x3C), 0.006f);

    // The glow before the fill, with alpha following lamp.
    pen.shadow(window, 0.0f, 0.0f, 0.035f, hex(0xFFC864, alpha_of(0.6f * lamp)));
    // The middle channel of the centre colour runs from 210 at lamp 0.6 to 236 at lamp 1.
    pen.fill_shader(window, radial({0.0f, 0.85f}, 0.25f,
                                   {{0.0f, motion::rgba(255, round_byte(170.0f + 66.0f * lamp),
                                                        round_byte(60.0f + 100.0f * lamp))},
                                    {1.0f, hex(0xBE5A1E)}}));

    // Bell, clapper and beam are masked to the window, so their swing never shows outside it.
    if (const auto in_window = pen.mask(window)) {
        const raster::Shader bronze = raster::Shader::solid(motion::raster_color(hex(0x34200A)));
        // The bell turns by swing about (0, 0.73), on the beam's line. The clapper turns by 1.3 ×
        // swing about the same point, so at the 22° extreme it is at 28.6°, past the bell.
        pen.fill_shader_masked(*in_window, motion::rotate_path(spire_bell_path(), swing, 0.0f, 0.73f), bronze);
        pen.fill_shader_masked(*in_window,
                               motion::rotate_path(circle(0.0f, 0.872f, 0.011f), 1.3f * swing, 0.0f, 0.73f), bronze);
        pen.stroke_masked(*in_window, segment({-0.08f, 0.73f}, {0.08f, 0.73f}), hex(0x34200A), 0.012f);
    }

    // The window and tower outlines go over the bell and the stones.
    pen.stroke(window, hex(0x0A0A0E, 0xE6), 0.014f);
    pen.stroke(tower, hex(0x08080C, 0xEB), 0.016f);

    // The left face is lighter and the right darker, and each is shaded from the apex down to y =
    // 0.52.
    pen.fill_shader(spire_left, linear({0.0f, 0.0f}, {0.0f, 0.52f}, {{0.0f, hex(0x9698A4)}, {1.0f, hex(0x464852)}}));
    pen.fill_shader(spire_right, linear({0.0f, 0.0f}, {0.0f, 0.52f}, {{0.0f, hex(0x3C3E48)}, {1.0f, hex(0x16161C)}}));

    // Crockets at three heights on both edges.
    for (const float y : {0.17f, 0.29f, 0.41f}) {
        for (const float side : {-1.0f, 1.0f}) {
            // Just outside the spire's edge, which is 0.075 y / 0.52 from the axis.
            const raster::Path crocket = circle(side * (0.075f * y / 0.52f + 0.014f), y, 0.018f);
            // Each crocket matches the shade of its own face.
            pen.fill(crocket, side < 0.0f ? hex(0x6E707C) : hex(0x24242C));
            pen.stroke(crocket, hex(0x08080C, 0xDC), 0.008f);
        }
    }

    // Below the spire before t = 0.15 and above it after t = 0.6.
    const float climb = smooth_step((t - 0.15f) / 0.45f);
    // The band's centre runs from 0.62, below the spire's base at 0.52, to −0.18, above its apex
    // at 0.
    horizontal_band(pen, spire, 0.62f - 0.8f * climb, 0.07f, hex(0xFFFFFF, 0x8C));

    // The outline goes over the band.
    pen.stroke(spire, hex(0x08080C, 0xEB), 0.016f);

    // The collar, 0.57 … 0.62, covers the joint of spire and tower.
    pen.fill_shader(collar, linear({0.0f, 0.57f}, {0.0f, 0.62f},
                                   {{0.0f, hex(0xFFEA96)}, {0.5f, hex(0xD69E2A)}, {1.0f, hex(0x80540E)}}));
    pen.stroke(collar, hex(0x462C06, 0xDC), 0.01f);

    // The boss sits on the collar, lit from its upper left.
    const raster::Path boss = circle(0.0f, 0.535f, 0.048f);
    pen.fill_shader(boss, radial({-0.015f, 0.52f}, 0.06f,
                                 {{0.0f, hex(0xFFF4BE)}, {0.6f, hex(0xDCA028)}, {1.0f, hex(0x8C5A0E)}}));
    pen.stroke(boss, hex(0x462C06, 0xE6), 0.01f);
}

}  // namespace packs

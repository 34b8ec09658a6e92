/*
 * Draws the particle auras. particle_aura picks one of four painters by the layer's aura kind, and
 * each painter loops over a fixed number of particles. A particle's place, size, colour and fade
 * come only from its index, fx::rand seeds keyed by that index, the layer bounds and the phase t.
 * The phase p = fract_trunc(i/n + t) spreads the n particles evenly through one loop, so as t
 * advances each particle finishes at p → 1 and starts again at p = 0.
 */
#include "motion/fx/fx_auras_particles.h"

#include <algorithm>
#include <cmath>

#include "motion/color.h"
#include "motion/draw.h"
#include "motion/fx/fx_layer_paint.h"
#include "motion/fx/fx_parts.h"
#include "motion/glow.h"
#include "motion/paths.h"

namespace fx {
namespace {

using paint::fract_trunc;
using paint::smooth_step;

using morlo::two_pi;

// Keyed by particle index i and a property channel k, so each property (x, sway, start height,
// size) draws its own value per particle.
float rnd(std::uint32_t i, std::uint32_t k) { return fx::rand(i, k); }

// Embers, Hearts, Snow and Bubbles: born low in the box (or above it for
// snow), travelling once per loop.
void scheme_a(motion::Canvas& canvas, FxAura aura, const FxPalette& pal, float t, const raster::Rect& b) {
    const float w = b.right - b.left;
    const float h = b.bottom - b.top;
    const std::uint32_t n = aura == FxAura::Snow ? 14 : 9;
    for (std::uint32_t i = 0; i < n; ++i) {
        // With n = 9 and t = 0.5, particle 0 sits at p = 0.5 and particle 5 at fract(0.556 + 0.5)
        // = 0.056, so births are staggered rather than simultaneous.
        const float p = fract_trunc(float(i) / float(n) + t);
        // Sway of up to ±0.05 units, one sine period per life, with a start phase rnd(i, 2) that
        // differs per particle.
        const float d = 0.05f * std::sin(two_pi * (rnd(i, 2) + p));
        const float x = b.left + rnd(i, 1) * w + d;
        switch (aura) {
            case FxAura::Embers: {
                // Starts 0.7·rnd(i, 3) of the height below the top and moves 0.5 units upward
                // (toward smaller y) as p grows.
                const float y = b.top + 0.7f * rnd(i, 3) * h - 0.5f * p;
                // Radius shrinks from 0.022 to 0.0088 over the life; the 0.001 floor keeps it
                // positive, and if paint::circle still yields no path this particle is skipped.
                auto c = paint::circle(x, y, std::max(0.022f * (1.0f - 0.6f * p), 0.001f));
                if (!c) break;
                motion::glow(canvas, *c, pal[2], 0.045f, 1.0f - p);
                motion::fill_path(canvas, *c, at_opacity(mix(pal[4], pal[2], p), 1.0f - p));
                break;
            }
            case FxAura::Hearts: {
                const float y = b.top + 0.7f * rnd(i, 3) * h - 0.5f * p;
                // smooth_step(p / 0.12) reaches full strength by p = 0.12, then the 1 − p factor
                // fades the heart out linearly to the loop's end.
                const float fade = smooth_step(p / 0.12f) * (1.0f - p);
                raster::Path heart = motion::heart_path(0.035f + 0.02f * rnd(i, 4));
                // The tilt is 300·d degrees turned into radians, so the ±0.05 sway rocks the heart
                // by up to ±15 degrees in step with its drift.
                heart = paint::turn_and_place(heart, 300.0f * d * morlo::pi / 180.0f, x, y);
                motion::glow(canvas, heart, pal[2], 0.03f, 0.6f * fade);
                motion::fill_path(canvas, heart, at_opacity(pal[2], fade));
                break;
            }
            case FxAura::Snow: {
                // Falls from 0.25 above the top to 0.17 below the bottom: top − 0.25 + (h + 0.42)
                // is bottom + 0.17 at p = 1.
                const float y = b.top - 0.25f + (h + 0.42f) * p;
                const float s = 0.012f + 0.014f * rnd(i, 3);
                // Fades in over the first 15% and out over the last 15% of the fall, so a flake is
                // invisible where p wraps from 1 to 0.
                const float fade = smooth_step(p / 0.15f) * smooth_step((1.0f - p) / 0.15f);
                raster::Path flake = motion::star_path(1.6f * s, 0.5f * s, 0.0f, 6);
                // Turns one full revolution per life about its own centre before being moved to
                // (x, y).
                flake = paint::turn_and_place(flake, two_pi * p, x, y);
                motion::glow(canvas, flake, pal[3], 0.025f, 0.6f * fade);
                motion::fill_path(canvas, flake, at_opacity(pal[4], fade));
                break;
            }
            case FxAura::Bubbles: {
                // Starts between 0.3 and 0.3 + 0.6·rnd of the height down the box and rises 0.6
                // units.
                const float y = b.top + (0.3f + 0.6f * rnd(i, 3)) * h - 0.6f * p;
                // The size factor goes from 0.6 at p = 0 to 1.0 at p = 1, so the bubble grows by
                // two thirds as it rises.
                const float r = (0.6f + 0.4f * p) * (0.02f + 0.025f * rnd(i, 4));
                const float fade = smooth_step(p / 0.15f) * smooth_step((1.0f - p) / 0.2f);
                if (auto c = paint::circle(x, y, std::max(r, 0.001f))) {
                    motion::fill_path(canvas, *c, at_opacity(pal[2], 0.25f * fade));
                    motion::stroke_path(canvas, *c, at_opacity(pal[3], fade), 0.008f);
                }
                // Highlight disc of a quarter of the radius, offset 0.35·r up and to the left of
                // the bubble's centre.
                if (auto hl = paint::circle(x - 0.35f * r, y - 0.35f * r, std::max(0.25f * r, 0.001f))) {
                    motion::fill_path(canvas, *hl, at_opacity(pal[4], fade));
                }
                break;
            }
            // Any other kind returns during the first pass of the loop, so nothing is drawn.
            default: return;
        }
    }
}

// Petals, Leaves, Rain and Confetti: falling across the bounds widened by
// 0.15 at the sides, 0.3 above and 0.2 below.
void scheme_b(motion::Canvas& canvas, FxAura aura, const FxPalette& pal, float t, const raster::Rect& b) {
    const float w = b.right - b.left;
    const float h = b.bottom - b.top;
    const std::uint32_t n = aura == FxAura::Rain ? 14 : aura == FxAura::Confetti ? 16 : 10;
    for (std::uint32_t i = 0; i < n; ++i) {
        const float p = fract_trunc(float(i) / float(n) + t);
        // Rain slants by a straight −0.06·p drift over the fall, and the other kinds sway by up to
        // ±0.07 on a sine.
        const float d = aura == FxAura::Rain ? -0.06f * p : 0.07f * std::sin(two_pi * (rnd(i, 2) + p));
        const float x = b.left - 0.15f + rnd(i, 1) * (w + 0.3f) + d;
        const float y = b.top - 0.3f + (h + 0.5f) * p;
        const float fade = smooth_step(p / 0.12f) * smooth_step((1.0f - p) / 0.15f);
        // A random start angle plus two full turns per life; multiplying turns by 360 and then by
        // π/180 gives radians.
        const float theta = (rnd(i, 3) + 2.0f * p) * 360.0f * morlo::pi / 180.0f;
        switch (aura) {
            case FxAura::Petals: {
                // The 0.07 by 0.04 ellipse is centred on the origin, so turn_and_place spins the
                // petal about its middle.
                auto petal = paint::ellipse(-0.035f, -0.02f, 0.07f, 0.04f);
                if (!petal) break;
                motion::fill_path(canvas, paint::turn_and_place(*petal, theta, x, y),
                                  at_opacity(mix(pal[3], pal[4], std::min(rnd(i, 4), 1.0f)), fade));
                break;
            }
            case FxAura::Leaves: {
                // Leaf outline built around the origin: two quadratic arcs joining (−0.05, 0) and
                // (0.05, 0), with control points 0.035 above and below the axis.
                raster::Path leaf;
                leaf.move_to(-0.05f, 0.0f);
                leaf.quad_to(0.0f, -0.035f, 0.05f, 0.0f);
                leaf.quad_to(0.0f, 0.035f, -0.05f, 0.0f);
                leaf.close();
                motion::fill_path(canvas, paint::turn_and_place(leaf, theta, x, y),
                                  at_opacity(mix(pal[2], pal[3], std::min(rnd(i, 4), 1.0f)), fade));
                break;
            }
            case FxAura::Rain: {
                // The streak is built at (x, y) directly and is not turned; it is 0.09 long and
                // leans 0.025 to the left.
                raster::Path drop;
                drop.move_to(x, y);
                drop.line_to(x - 0.025f, y + 0.09f);
                motion::stroke_path(canvas, drop, at_opacity(pal[3], 0.8f * fade), 0.012f);
                break;
            }
            case FxAura::Confetti: {
                // The half-width runs between 0.006 and 0.028 as |cos| goes from 0 to 1, peaking
                // six times per life, so the card appears to flip edge-on.
                const float a = 0.006f + 0.022f * std::abs(std::cos(two_pi * (rnd(i, 5) + 3.0f * p)));
                const raster::Point corners[] = {{-a, -0.018f}, {a, -0.018f}, {a, 0.018f}, {-a, 0.018f}};
                // The colour comes from a per-piece hue at saturation 0.75 rather than the
                // palette, and its alpha is the fade scaled to 0–255.
                const std::uint32_t colour = fx::hsv(rnd(i, 6), 0.75f, 1.0f);
                motion::fill_path(canvas, paint::turn_and_place(motion::polygon_path(corners), theta, x, y),
                                  motion::with_alpha(colour, paint::channel(std::clamp(fade, 0.0f, 1.0f) * 255.0f)));
                break;
            }
            default: return;
        }
    }
}

void notes(motion::Canvas& canvas, const FxPalette& pal, float t, const raster::Rect& b) {
    const float w = b.right - b.left;
    const float h = b.bottom - b.top;
    for (std::uint32_t q = 0; q < 6; ++q) {
        const float p = fract_trunc(t + float(q) / 6.0f);
        const float d = 0.06f * std::sin(two_pi * (rnd(q, 2) + p));
        const float x = b.left + rnd(q, 1) * w + d;
        // Starts 0.2 + 0.6·rnd of the height down the box and rises 0.55 units over its life.
        const float y = b.top + (0.2f + 0.6f * rnd(q, 3)) * h - 0.55f * p;
        const float g = 0.9f + 0.3f * rnd(q, 4);
        const float fade = smooth_step(p / 0.15f) * (1.0f - p);
        const std::uint32_t colour = q % 2 == 0 ? pal[3] : pal[2];
        // The head leans 20 degrees; the matrix is written out as the rows give it.
        if (auto head = paint::ellipse(-0.045f, -0.032f, 0.09f, 0.064f)) {
            // g multiplies every matrix entry, so the head is scaled by g as well as tilted, then
            // moved to (x, y).
            raster::Path tilted = paint::map_path(*head, 0.9397f * g, -0.3420f * g, 0.3420f * g, 0.9397f * g, x, y);
            motion::glow(canvas, tilted, colour, 0.03f, 0.6f * fade);
            motion::fill_path(canvas, tilted, at_opacity(colour, fade));
        }
        // The stem rises 0.13 from just right of the head's centre, then hooks right as a flag; it
        // is scaled by g but not tilted.
        raster::Path stem;
        stem.move_to(0.038f, -0.01f);
        stem.line_to(0.038f, -0.14f);
        stem.quad_to(0.06f, -0.1f, 0.09f, -0.09f);
        motion::stroke_path(canvas, paint::map_path(stem, g, 0.0f, 0.0f, g, x, y), at_opacity(colour, fade),
                            0.016f);
    }
}

void data_rain(motion::Canvas& canvas, const FxPalette& pal, float t, const raster::Rect& b) {
    // The columns cover the bounds widened by 0.12 at each side and by 0.3 above and below.
    const float ox = b.left - 0.12f;
    const float oy = b.top - 0.3f;
    const float sx = (b.right - b.left) + 0.24f;
    const float sy = (b.bottom - b.top) + 0.6f;
    for (std::uint32_t c = 0; c < 7; ++c) {
        // For rnd in [0, 1) the speed is 1 or 2. A whole-number speed makes fract(v·t + rnd) the
        // same at t and t + 1, so the fall loops.
        const float v = std::floor(2.0f * rnd(c, 1)) + 1.0f;
        const float x = ox + (float(c) + 0.5f) / 7.0f * sx;
        const float head = oy + fract_trunc(v * t + rnd(c, 2)) * sy;
        for (std::uint32_t slot = 0; slot < 7; ++slot) {
            const float y = head - 0.06f * float(slot);
            // Quantizes y to cells of 0.05, so a glyph changes width only when it crosses a cell
            // boundary; going through int32 gives negative rows a defined unsigned value.
            const auto row = std::uint32_t(std::int32_t(std::floor(20.0f * y)));
            // 31·c + slot is distinct for every column and slot because slot stays below 7, so the
            // hash picks one of three widths per glyph and row.
            const std::uint32_t m = data_rain_hash(31 * c + slot, row) % 3;
            const float u = 0.012f + 0.008f * float(m);
            raster::Path block;
            if (!block.push_rect(x - u, y - 0.022f, 2.0f * u, 0.044f)) continue;
            // The head glyph uses pal[4] at 0.9; trailing slots use pal[2] fading from 0.77 (slot
            // 1) to 0.13 (slot 6).
            const std::uint32_t colour = slot == 0
                ? at_opacity(pal[4], 0.9f)
                : at_opacity(pal[2], (1.0f - float(slot) / 7.0f) * 0.9f);
            motion::fill_path(canvas, block, colour);
        }
    }
}

}  // namespace

// Multiplies each key by its own constant and xors them, then mixes with xor-shift and multiply
// rounds; all unsigned arithmetic wraps modulo 2^32.
std::uint32_t data_rain_hash(std::uint32_t a, std::uint32_t b) {
    std::uint32_t z = (a * 0x8DA6B343u) ^ (b * 0xD8163841u);
    z ^= z >> 13;
    z *= 0x85EBCA6Bu;
    z ^= z >> 16;
    return z;
}

// Unpacks the layer's kind, palette, phase and bounds for the painter of that kind; kinds not
// listed draw nothing here.
void particle_aura(motion::Canvas& canvas, const FxLayer& layer) {
    const FxAura aura = layer.effect.aura;
    const FxPalette& palette = layer.palette;
    const float t = layer.t;
    const raster::Rect& bounds = layer.bounds;
    switch (aura) {
        case FxAura::Embers:
        case FxAura::Hearts:
        case FxAura::Snow:
        case FxAura::Bubbles: scheme_a(canvas, aura, palette, t, bounds); break;
        case FxAura::Petals:
        case FxAura::Leaves:
        case FxAura::Rain:
        case FxAura::Confetti: scheme_b(canvas, aura, palette, t, bounds); break;
        case FxAura::Notes: notes(canvas, palette, t, bounds); break;
        case FxAura::DataRain: data_rain(canvas, palette, t, bounds); break;
        default: break;
    }
}

}  // namespace fx

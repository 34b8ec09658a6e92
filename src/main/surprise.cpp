/*
 * Builds random designs from one 64-bit state that the caller owns. draw advances that state
 * through xorshift and turns it into a number from 0 to 1. surprise_design pulls a fixed sequence
 * of draws to fill each field of a copied design. random_fx reads the resulting state without
 * advancing it, to pick the parts of an effect. hsv_color turns the drawn hues into opaque sRGB
 * colours.
 */
#include "main/surprise.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "main/design_actions.h"

namespace app {
namespace {

// Rounds halves away from zero.
float round_away(float x) { return std::round(x); }

// The integer part as an unsigned count: negative and not-a-number give 0.
std::uint64_t saturating_count(float x) {
    // The negated comparison sends both negative numbers and NaN to 0.
    if (!(x > 0.0f)) return 0;
    // Values at or above 2^64 cannot be cast to uint64 without overflow, so they saturate.
    if (x >= 18446744073709551616.0f) return UINT64_MAX;
    return static_cast<std::uint64_t>(x);
}

}  // namespace

std::uint64_t xorshift(std::uint64_t x) {
    // A state of 0 stays 0 through all three steps, so the generator must be seeded nonzero.
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    return x;
}

Fx random_fx(std::uint64_t state) {
    const std::uint64_t t = state * 6364136223846793005ull;
    // Each part mixes t with a different multiple of k and keeps the high bits. Adding 1 before
    // fill and edge keeps them off enum value 0.
    auto part = [&](std::uint64_t k) { return (t + k * 1442695040888963407ull) >> 33; };
    Fx fx;
    fx.form = static_cast<FxForm>(part(1) % 18);
    fx.fill = static_cast<FxFill>(1 + part(2) % 17);
    fx.aura = static_cast<FxAura>(part(3) % 27);
    fx.emblem = static_cast<FxEmblem>(part(4) % 11);
    fx.edge = static_cast<FxEdge>(1 + part(5) % 4);
    fx.tint = static_cast<FxTint>(part(6) % 31);
    return fx;
}

float draw(std::uint64_t& rng) {
    const std::uint64_t x = xorshift(rng);
    rng = x;
    // 53 bits made a single-precision number first, so 1 itself can come out.
    return static_cast<float>(x >> 11) * 0x1p-53f;
}

config::Rgba hsv_color(float hue, float saturation, float value) {
    // The hue is wrapped into a single turn and the saturation clamped, but the value is passed as
    // given.
    const float h = std::fmod(morlo::fract_floor(hue) + 1.0f, 1.0f);
    const morlo::ColorShares c = morlo::hsv_shares(h, std::clamp(saturation, 0.0f, 1.0f), value);
    return {encode_srgb(c.r), encode_srgb(c.g), encode_srgb(c.b), 255};
}

// Every draw advances rng, so the order of the steps below fixes the design a given seed yields.
// Reordering them changes every later field.
config::CursorConfig surprise_design(const config::CursorConfig& current, std::uint64_t& rng) {
    config::CursorConfig d = current;
    const float hue = draw(rng);
    const float wrapped = morlo::fract_trunc(hue);
    // A draw of exactly 1 gives 13, and % 13 folds it back to 0.
    d.shape = static_cast<config::Shape>(saturating_count(13.0f * draw(rng)) % 13);
    // This gives whole sizes from 26 to 56.
    d.size = round_away(30.0f * draw(rng)) + 26.0f;
    d.rotation = 0;
    // A quarter of designs are tilted, by a whole number of degrees from −30 to 30.
    if (draw(rng) >= 0.75f) d.rotation = round_away((draw(rng) - 0.5f) * 60.0f);
    d.fill = hsv_color(wrapped, 0.35f * draw(rng) + 0.65f, 1.0f);
    d.gradient = draw(rng) < 0.6f;
    const float y = hue + 0.12f + 0.3f * draw(rng);
    d.fill2 = hsv_color(morlo::fract_trunc(y), 0.8f, 0.9f);
    d.outline = draw(rng) < 0.5f ? config::Rgba{255, 255, 255, 255} : config::Rgba{20, 20, 24, 255};
    // The outline width is one of 1, 1.5, 2, 2.5 or 3.
    d.outline_width = round_away(4.0f * draw(rng)) * 0.5f + 1.0f;
    d.thickness = 0.12f * draw(rng) + 0.1f;
    d.glow = draw(rng) < 0.4f;
    d.glow_color = hsv_color(wrapped, 0.9f, 1.0f);
    d.glow_size = round_away(8.0f * draw(rng)) + 6.0f;
    // The shadow draw happens only when the glow is off, so the glow shifts every later draw.
    d.shadow = d.glow ? false : draw(rng) < 0.7f;
    d.anim.reset();
    d.motion.reset();
    d.art.reset();
    // random_fx reads the already advanced state, and every moving design gets size 40.
    if (draw(rng) < 0.6f) {
        d.motion = Motion::of_fx(random_fx(rng));
        d.size = 40;
    }
    return d;
}

}  // namespace app

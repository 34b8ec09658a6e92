/*
 * Supplies the colour and randomness rules that the effect layers share. Palettes come from the
 * fixed tint_rows table, or for Prism from hsv at hues that follow the phase. Tint and form values
 * out of range fall back to row 0. rand and frame_seed give repeatable values, and at_opacity and
 * mix round and limit each channel to a byte.
 */
#include <cmath>

#include "base/numbers.h"
#include "motion/color.h"
#include "motion/fx/fx_palettes.h"
#include "motion/fx/fx_parts.h"

namespace fx {
namespace {

using morlo::fract_floor;

std::uint8_t channel_byte(float x) {
    float v = x * 255.0f;
    // Negative and NaN inputs both fail v > 0 and give 0. An input of 0.5 gives 127.5, which is
    // truncated to 127.
    if (!(v > 0.0f)) return 0;
    if (v > 255.0f) v = 255.0f;
    return std::uint8_t(v);  // truncated, as HSV colours always are
}


std::uint32_t opaque(std::uint32_t rrggbb) {
    return motion::rgba(std::uint8_t(rrggbb >> 16), std::uint8_t(rrggbb >> 8), std::uint8_t(rrggbb));
}

std::uint32_t shade(std::uint32_t c) {
    // Each channel is multiplied by 0.7 and truncated, so 200 becomes 140.
    return motion::rgba(std::uint8_t(float(motion::red(c)) * 0.7f), std::uint8_t(float(motion::green(c)) * 0.7f),
                        std::uint8_t(float(motion::blue(c)) * 0.7f));
}

}  // namespace

// Six-sector HSV with the hue in turns; a hue above 1 wraps, and a whole
// turn (a tiny negative hue plus 1) is hue 0.
std::uint32_t hsv(float h, float s, float v) {
    h = fract_floor(h);
    if (!(h < 1.0f)) h = 0.0f;
    const motion::ColorShares c = motion::hsv_shares(h, s, v);
    return motion::rgba(channel_byte(c.r), channel_byte(c.g), channel_byte(c.b));
}

FxPalette tint_palette(FxTint tint, float t) {
    FxPalette palette{};
    if (tint == FxTint::Prism) {
        float h = fract_floor(t);
        palette[0] = hsv(h, 0.9f, 0.16f);
        palette[1] = hsv(h, 0.9f, 0.55f);
        palette[2] = hsv(h + 0.08f, 0.85f, 1.0f);
        palette[3] = hsv(h + 0.17f, 0.5f, 1.0f);
        palette[4] = motion::rgba(255, 255, 255);
        palette[5] = hsv(h + 0.10f, 0.7f, 1.0f);
        // Colour 6 is colour 0 scaled by 0.7, matching FxPalette's layout.
        palette[6] = shade(palette[0]);
        return palette;
    }
    auto index = std::size_t(tint);
    const auto& row = tint_rows[index < tint_rows.size() ? index : 0];
    for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = opaque(row[i]);
    return palette;
}

EmblemAnchor emblem_anchor(FxForm form) {
    auto index = std::size_t(form);
    return emblem_anchors[index < emblem_anchors.size() ? index : 0];
}

float rand(std::uint32_t seed, std::uint32_t k) {
    // Seed and channel are mixed with 32-bit wrapping multiplies and xor-shifts. Taking x modulo
    // 10000 then gives the same multiple of 0.0001 for the same pair every time.
    std::uint32_t x = (seed * 0xC7A3358Du + 0x31771A67u) ^ (k * 0xD8163841u);
    x ^= x >> 13;
    x *= 0x85EBCA6Bu;
    x ^= x >> 16;
    return float(x % 10000u) / 10000.0f;
}

std::uint32_t frame_seed(float t) {
    // t = 0.5 gives 500, and any t below 0.001, negative or NaN gives 0.
    float f = std::floor(t * 1000.0f);
    if (!(f > 0.0f)) return 0;
    // Past 2^64 the conversion is undefined; the low 32 bits of such a
    // seed are zero anyway.
    if (f >= 18446744073709551616.0f) return 0;
    return std::uint32_t(std::uint64_t(f));
}

namespace {
std::uint8_t clamp_byte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return std::uint8_t(std::round(v));
}
}  // namespace

std::uint32_t at_opacity(std::uint32_t colour, float a) {
    if (!(a > 0.0f)) a = 0.0f;
    if (a > 1.0f) a = 1.0f;
    // An alpha of 255 at a = 0.5 gives 127.5, which rounds to 128. A NaN a counts as 0.
    return motion::with_alpha(colour, clamp_byte(a * float(motion::alpha(colour))));
}

std::uint32_t mix(std::uint32_t c1, std::uint32_t c2, float s) {
    // s is not limited here. At s = 0.5, 0 and 255 give 128, and an s beyond 0 … 1 extrapolates
    // until clamp_byte stops it at 0 or 255.
    auto one = [s](std::uint8_t a, std::uint8_t b) { return clamp_byte(float(a) + (float(b) - float(a)) * s); };
    return motion::rgba(one(motion::red(c1), motion::red(c2)), one(motion::green(c1), motion::green(c2)),
                        one(motion::blue(c1), motion::blue(c2)), one(motion::alpha(c1), motion::alpha(c2)));
}

}  // namespace fx

#include "motion/hue.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/saturate.h"

namespace motion {

namespace {

// x modulo m made non-negative, for m > 0.
float wrap(float x, float m) {
    const float r = std::fmod(x, m);
    return r < 0.0f ? r + m : r;
}

}  // namespace

void hue_rotate(std::span<std::uint8_t> pixels, float turn) {
    if (!std::isfinite(turn)) return;
    const std::size_t count = pixels.size() / 4;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t* px = pixels.data() + 4 * i;
        if (px[3] == 0) continue;
        const float r = float(px[0]) / 255.0f;
        const float g = float(px[1]) / 255.0f;
        const float b = float(px[2]) / 255.0f;
        const float v = std::max(std::max(r, g), b);
        const float chroma = v - std::min(std::min(r, g), b);
        if (chroma < 0.04f) continue;
        float h;
        if (r == v) {
            h = wrap((g - b) / chroma, 6.0f);
        } else if (g == v) {
            h = (b - r) / chroma + 2.0f;
        } else {
            h = (r - g) / chroma + 4.0f;
        }
        float turned = wrap(h / 6.0f + turn, 1.0f);
        // A tiny negative remainder plus 1 can round up to a whole turn; that
        // is hue 0, not the start of the last sector.
        if (turned >= 1.0f) turned = 0.0f;
        const morlo::ColorShares out = morlo::hsv_shares(turned, chroma / v, v);
        px[0] = morlo::saturate_u8(out.r * 255.0f);
        px[1] = morlo::saturate_u8(out.g * 255.0f);
        px[2] = morlo::saturate_u8(out.b * 255.0f);
    }
}

}  // namespace motion

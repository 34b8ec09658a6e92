#include "motion/hue.h"

#include <algorithm>
#include <cmath>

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
        float m = wrap(h / 6.0f + turn, 1.0f) * 6.0f;
        // A tiny negative remainder plus 1 can round up to a whole turn; that
        // is hue 0, not a seventh sector.
        if (m >= 6.0f) m = 0.0f;
        const float sector = std::floor(m);
        const float frac = m - sector;
        const float s = chroma / v;
        const float p = (1.0f - s) * v;
        const float q = (1.0f - s * frac) * v;
        const float u = (1.0f - s * (1.0f - frac)) * v;
        float out[3];
        switch (morlo::saturate_i32(sector)) {
        case 0: out[0] = v, out[1] = u, out[2] = p; break;
        case 1: out[0] = q, out[1] = v, out[2] = p; break;
        case 2: out[0] = p, out[1] = v, out[2] = u; break;
        case 3: out[0] = p, out[1] = q, out[2] = v; break;
        case 4: out[0] = u, out[1] = p, out[2] = v; break;
        default: out[0] = v, out[1] = p, out[2] = q; break;
        }
        for (int c = 0; c < 3; ++c) px[c] = morlo::saturate_u8(out[c] * 255.0f);
    }
}

}  // namespace motion

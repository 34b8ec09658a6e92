/*
 * Recolours every visible pixel of a frame by one of six fixed operations, keeping each pixel's
 * alpha. recolor unpacks each pixel and recolored picks the operation. The two hue turns go
 * through turn_hue, which converts to HSV, adds the angle to the hue and converts back.
 */
#include "editor/adjust/recolor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/saturate.h"
#include "draw/pixel.h"

namespace adjust {
namespace {

using Rgb = std::array<std::uint8_t, 3>;

// The hue comes from whichever channel is largest. A grey (delta 0) keeps hue 0, and because its
// chroma is 0, turning it changes nothing.
Rgb turn_hue(Rgb c, float degrees) {
    const float r = static_cast<float>(c[0]) / 255.0f, g = static_cast<float>(c[1]) / 255.0f,
                b = static_cast<float>(c[2]) / 255.0f;
    const float max = std::max({r, g, b}), min = std::min({r, g, b}), delta = max - min;
    float hue = 0.0f;
    if (delta != 0.0f) {
        if (max == r) {
            // fmod keeps the sign of (g − b), so a negative sector is wrapped into 0 … 6.
            float sector = std::fmod((g - b) / delta, 6.0f);
            if (sector < 0.0f) sector += 6.0f;
            hue = 60.0f * sector;
        } else if (max == g) {
            hue = 60.0f * ((b - r) / delta + 2.0f);
        } else {
            hue = 60.0f * ((r - g) / delta + 4.0f);
        }
    }
    const float saturation = max == 0.0f ? 0.0f : delta / max;
    const float value = max;

    const float turned = hue + degrees;
    const float chroma = saturation * value;
    // half is the position within a pair of sectors and shapes the middle channel x. Red (255, 0,
    // 0) turned +30 gives hue 30, half 0.5, x 0.5 and sector 0, so green lands about halfway.
    float half = std::fmod(turned / 60.0f, 2.0f);
    if (half < 0.0f) half += 2.0f;
    const float x = chroma * (1.0f - std::abs(half - 1.0f));
    // The turned hue may be negative (red turned −30 is −30), so it is wrapped to 330 before the
    // sector is taken, and that picks the default case.
    float wrapped = std::fmod(turned, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    const int sector = static_cast<int>(std::floor(wrapped / 60.0f));
    const float m = value - chroma;
    std::array<float, 3> rgb;
    switch (sector) {
        case 0: rgb = {chroma, x, 0.0f}; break;
        case 1: rgb = {x, chroma, 0.0f}; break;
        case 2: rgb = {0.0f, chroma, x}; break;
        case 3: rgb = {0.0f, x, chroma}; break;
        case 4: rgb = {x, 0.0f, chroma}; break;
        default: rgb = {chroma, 0.0f, x}; break;
    }
    return {morlo::round_u8((rgb[0] + m) * 255.0f), morlo::round_u8((rgb[1] + m) * 255.0f),
            morlo::round_u8((rgb[2] + m) * 255.0f)};
}

Rgb recolored(Rgb c, RecolorOp op) {
    switch (op) {
        case RecolorOp::HueDown: return turn_hue(c, -30.0f);
        case RecolorOp::HueUp: return turn_hue(c, 30.0f);
        // Lighter moves a channel of 100 to 100 + 155 × 0.2 = 131; Darker moves it to 100 × 0.8 =
        // 80.
        case RecolorOp::Lighter:
            for (auto& v : c) v = morlo::round_u8(static_cast<float>(v) + (255.0f - static_cast<float>(v)) * 0.2f);
            return c;
        case RecolorOp::Darker:
            for (auto& v : c) v = morlo::round_u8(static_cast<float>(v) * 0.8f);
            return c;
        case RecolorOp::Gray: {
            // Luma weights of 0.299, 0.587 and 0.114 for red, green and blue.
            const std::uint8_t grey = morlo::round_u8(
                0.114f * static_cast<float>(c[2]) + (0.587f * static_cast<float>(c[1]) + 0.299f * static_cast<float>(c[0])));
            return {grey, grey, grey};
        }
        case RecolorOp::Invert:
            for (auto& v : c) v = static_cast<std::uint8_t>(255 - v);
            return c;
    }
    return c;
}

}  // namespace

void recolor(std::span<std::uint32_t> frame, RecolorOp op) {
    for (std::uint32_t& px : frame) {
        const std::uint8_t a = draw::alpha(px);
        // Fully transparent pixels keep their stored colour bytes unchanged.
        if (a == 0) continue;
        const Rgb c = recolored({draw::red(px), draw::green(px), draw::blue(px)}, op);
        px = draw::rgba(c[0], c[1], c[2], a);
    }
}

}  // namespace adjust

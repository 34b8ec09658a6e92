/*
 * Implements the shared colour rules: per-channel blending toward a target, hue rotation through
 * HSV, and a fixed smoke tint. mix_toward blends each channel on its own, hue_shift converts to
 * hue, saturation and value, turns the hue and converts back, and smoke_tint is mix_toward with a
 * fixed grey. Every result is built with rgb, so its top byte is 0.
 */
#include "clickfx/colors.h"

#include <cmath>

#include "base/saturate.h"

namespace clickfx {
namespace {

std::uint8_t mix_channel(std::uint8_t from, std::uint8_t to, float amount) {
    return morlo::round_u8(float(from) + (float(to) - float(from)) * amount);
}

}  // namespace

Rgb mix_toward(Rgb color, Rgb target, float amount) {
    return rgb(mix_channel(red(color), red(target), amount), mix_channel(green(color), green(target), amount),
               mix_channel(blue(color), blue(target), amount));
}

Rgb hue_shift(Rgb color, float degrees) {
    const float r = float(red(color)) / 255.0f;
    const float g = float(green(color)) / 255.0f;
    const float b = float(blue(color)) / 255.0f;
    const float v = std::fmax(r, std::fmax(g, b));
    const float chroma = v - std::fmin(r, std::fmin(g, b));
    float hue = 0.0f;
    // A grey has chroma 0, so its hue stays 0 and its saturation comes out 0; any turn then
    // returns the same grey.
    if (chroma >= 0.00001f) {
        if (v == r) {
            float sector = std::fmod((g - b) / chroma, 6.0f);
            // fmod keeps the sign of g − b, so a negative sector is moved into 0 … 6; e.g. r 1, g
            // 0, b 0.5 gives −0.5, then 5.5, a hue of 330.
            if (sector < 0.0f) sector += 6.0f;
            hue = 60.0f * sector;
        } else if (v == g) {
            hue = 60.0f * ((b - r) / chroma + 2.0f);
        } else {
            hue = 60.0f * ((r - g) / chroma + 4.0f);
        }
    }
    const float saturation = v > 0.0f ? chroma / v : 0.0f;
    // The turned hue is wrapped into 0 … 360 because degrees may be negative: hue 10 turned by −25
    // gives −15, then 345.
    float turned = std::fmod(hue + degrees, 360.0f);
    if (turned < 0.0f) turned += 360.0f;
    const float h = turned / 60.0f;
    const float c = saturation * v;
    // Example: pure red turned by 120 gives h 2 and c 1, and x is 0, so sector 2 yields 0, 255, 0.
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    float part[3];
    // The whole part of h picks the sector; anything past 5 counts as 5.
    switch (h >= 5.0f ? 5 : h > 0.0f ? int(h) : 0) {
        case 0: part[0] = c, part[1] = x, part[2] = 0; break;
        case 1: part[0] = x, part[1] = c, part[2] = 0; break;
        case 2: part[0] = 0, part[1] = c, part[2] = x; break;
        case 3: part[0] = 0, part[1] = x, part[2] = c; break;
        case 4: part[0] = x, part[1] = 0, part[2] = c; break;
        default: part[0] = c, part[1] = 0, part[2] = x; break;
    }
    const float m = v - c;
    return rgb(morlo::round_u8((part[0] + m) * 255.0f), morlo::round_u8((part[1] + m) * 255.0f),
               morlo::round_u8((part[2] + m) * 255.0f));
}

Rgb smoke_tint(Rgb color) { return mix_toward(color, rgb(150, 150, 160), 0.7f); }

}  // namespace clickfx

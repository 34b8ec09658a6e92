#pragma once
// "Surprise me": a random still design, or (six times in ten) a random
// composed effect, from the state's xorshift generator.

#include <array>
#include <cstdint>

#include "config/cursor_config.h"
#include "config/rgba.h"

namespace app {

// One step of the 64-bit xorshift generator (13, 7, 17).
std::uint64_t xorshift(std::uint64_t x);

// The composed effect a generator state stands for, without advancing it:
// any form, tint, aura and emblem (none included), but never the hollow fill
// or the plain edge.
Fx random_fx(std::uint64_t state);

// Advances the 64-bit xorshift state and returns a number in [0, 1].
float draw(std::uint64_t& rng);

// An HSV colour (hue in turns, wrapped; saturation clamped) worked out in
// linear light and encoded to 8-bit sRGB, opaque.
config::Rgba hsv_color(float hue, float saturation, float value);

// The design "Surprise me" makes from the current one, advancing the
// generator. Image path, click point, cut-out, shadow opacity, animation
// speed and hue stay as they were.
config::CursorConfig surprise_design(const config::CursorConfig& current, std::uint64_t& rng);

}  // namespace app

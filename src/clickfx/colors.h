#pragma once
// Click colours: one 32-bit word with red in bits 0–7, green in 8–15 and blue
// in 16–23 (the top byte is ignored), and the few colour rules the schemes
// share.

#include <cstdint>

#include "base/packed_rgba.h"

namespace clickfx {

using Rgb = std::uint32_t;
using morlo::blue;
using morlo::green;
using morlo::red;

inline constexpr Rgb rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return morlo::rgba(r, g, b, 0); }

inline constexpr Rgb white = rgb(255, 255, 255);

// The program's default click colour, used when the design gives none.
inline constexpr Rgb default_color = rgb(232, 74, 44);

// Each channel moved the fraction `amount` of the way toward `target`,
// rounded half away from zero and clamped to 0 … 255.
Rgb mix_toward(Rgb color, Rgb target, float amount);

// `amount` of the way toward white (0.55 gives the schemes' "light").
inline Rgb mix_white(Rgb color, float amount) { return mix_toward(color, white, amount); }

// The hue turned by `degrees` in HSV, saturation and value kept.
Rgb hue_shift(Rgb color, float degrees);

// The colour of smoke made from a click colour: 70 % of the way toward a
// cool grey, rgb(150, 150, 160).
Rgb smoke_tint(Rgb color);

}  // namespace clickfx

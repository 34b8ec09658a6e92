#pragma once
// Hue rotation of finished frames.

#include <cstdint>
#include <span>

namespace motion {

// Turns the hue of straight-alpha RGBA8 pixels by `turn` of a full circle
// (1/3 takes red to green), keeping value and saturation. Pixels with alpha 0
// and near-greys (chroma below 0.04) are left alone, alpha never changes, a
// trailing part of fewer than four bytes is ignored, and a turn that is not
// finite changes nothing. New channels are truncated, not rounded.
void hue_rotate(std::span<std::uint8_t> pixels, float turn);

}  // namespace motion

#pragma once
// Alpha masks of a frame (w·h floats, row-major, normally 0 … 1) and the
// two ways the touch-ups grow them: a box blur and a round dilation.

#include <cstdint>
#include <span>
#include <vector>

namespace adjust {

// alpha / 255 of every pixel.
std::vector<float> alpha_mask(std::span<const std::uint32_t> frame);

// Three rounds of a horizontal then a vertical box blur with half-width
// k = max(1, round(radius / 1.7)). Samples beyond the image count as 0 and
// the divisor stays 2k + 1, so values fade near the border.
void blur_alpha(std::span<float> mask, std::uint32_t w, std::uint32_t h, float radius);

// The mask grown by `radius` cells. Hard: 1 within radius + 0.01 of a value
// above 0.45, else 0. Soft: the largest value nearby, weighted by
// clamp(1 + radius − distance, 0, 1), so it fades over one more cell.
// Masks wider or higher than 32,768 cells, far beyond any canvas of the
// editor, come back empty.
std::vector<float> dilate_alpha(std::span<const float> mask, std::uint32_t w, std::uint32_t h, float radius,
                                bool hard);

}  // namespace adjust

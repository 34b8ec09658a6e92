#pragma once
// High-quality picture resizing: a separable Lanczos filter of radius 3.

#include <cstdint>
#include <vector>

namespace render {

// Resizes width × height RGBA8 pixels to new_width × new_height (all at least
// 1). The four channels are filtered alike, as given: straight-alpha input
// is resized in straight alpha. Shrinking widens the filter by the size
// ratio, so every source pixel counts. Results are rounded and clamped to
// 0 … 255.
std::vector<std::uint8_t> resize_lanczos3(const std::vector<std::uint8_t>& rgba, std::uint32_t width,
                                          std::uint32_t height, std::uint32_t new_width,
                                          std::uint32_t new_height);

}  // namespace render

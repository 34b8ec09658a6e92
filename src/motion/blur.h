#pragma once
// The soft blur of shadows and halos: three passes of a horizontal then a
// vertical box blur over one float per pixel.

#include <cstdint>
#include <span>

namespace motion {

// The box radius in pixels for a blur of `blur` design units at `scale`
// pixels per unit: round(max(blur × scale, 0.5) / 1.7), at least 1.
std::uint32_t shadow_blur_radius(float blur, float scale);

// Three times: every value becomes the sum of the 2r + 1 values from −r to
// +r around it along the row, divided by 2r + 1, then the same along the
// column, each pass reading a copy of the previous result. Values beyond the
// grid count as 0, so the result fades toward the edges. Running sums keep
// the cost linear in the number of values whatever r is. `values` holds
// width × height floats in row order.
void box_blur3(std::span<float> values, std::uint32_t width, std::uint32_t height, std::uint32_t radius);

}  // namespace motion

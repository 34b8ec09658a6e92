#pragma once
// A plain background colour found from a picture's corners, and cutting it
// away where it touches the picture's border.

#include <cstdint>
#include <optional>

#include "render/image/decoded_frame.h"

namespace render {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The top-left corner's colour when the four corners are opaque (alpha above
// 249) and at least two of the other three lie within a distance of 60 of it
// (sum of channel differences). None for pictures 2 pixels or less across.
std::optional<Rgb> detect_background(const DecodedFrame& frame);

// Flood fill from the border through pixels within 42 of the background
// (they become transparent); pixels up to 110 away where the fill stops fade
// in proportion, an anti-aliased edge. Background-coloured areas the border
// cannot reach stay.
void cut_out_background(DecodedFrame& frame, Rgb background);

}  // namespace render

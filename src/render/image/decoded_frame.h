#pragma once
// A picture file decoded into straight-alpha frames, before any sizing.

#include <cstdint>
#include <memory>
#include <vector>

namespace render {

// One decoded picture: width × height pixels r, g, b, a with straight alpha,
// row-major, top row first. delay_ms is how long a GIF frame shows; 0 for a
// still picture. All frames of one file have the same size.
struct DecodedFrame {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint32_t delay_ms = 0;
};

// A decoded file (1 … 64 frames) as the cache hands it out: shared and never
// changed once stored, so a holder keeps it alive after the cache moves on.
using DecodedFrames = std::shared_ptr<const std::vector<DecodedFrame>>;

}  // namespace render

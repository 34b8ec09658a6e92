#pragma once
// The pictures every renderer hands back: straight-alpha cursor frames.

#include <cstdint>
#include <vector>

namespace render {

// One cursor picture. rgba holds width × height pixels r, g, b, a with straight
// alpha, row-major, top row first. The hotspot always lies inside the picture.
struct Frame {
    std::vector<std::uint8_t> rgba;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t hot_x = 0;
    std::uint32_t hot_y = 0;

    // Un-premultiplies a premultiplied RGBA8 raster (consumed) and places the
    // hotspot, given in pixels, rounded and clamped into the picture.
    static Frame from_premultiplied(std::uint32_t width, std::uint32_t height,
                                    std::vector<std::uint8_t>&& premultiplied, float hot_x, float hot_y);
};

// The pictures of one design: never empty, exactly one for a still design.
// frame_ms matters only with more than one frame; pixelated asks consumers to
// magnify with nearest-neighbour sampling.
struct Rendered {
    std::vector<Frame> frames;
    std::uint32_t frame_ms = 0;
    bool pixelated = false;
};

// A hotspot coordinate in pixels rounded (halves away from zero) and clamped
// to 0 … extent − 1; not-a-number gives 0.
std::uint32_t place_hotspot(float hot, std::uint32_t extent);

}  // namespace render

/*
 * Packs each grid pixel into one 32-bit word, red in the low byte and alpha in the high byte,
 * keeping the grid's row-major order.
 */
#include "anim/pixel_art_convert.h"

namespace anim {

config::PixelFrame to_pixel_frame(const PixelGrid& grid) {
    std::vector<std::uint32_t> frame;
    frame.reserve(grid.pixels.size());
    for (const config::Rgba& p : grid.pixels)
        frame.push_back(std::uint32_t(p.r) | std::uint32_t(p.g) << 8 | std::uint32_t(p.b) << 16 |
                        std::uint32_t(p.a) << 24);
    return config::PixelFrame(std::move(frame));
}

}  // namespace anim

#pragma once
// Pixmaps: premultiplied RGBA8 pictures in memory order r, g, b, a, row-major,
// top row first, rows packed without padding.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/result.h"
#include "raster/color.h"

namespace raster {

class Pixmap {
public:
    // An empty 0 × 0 pixmap; drawing onto it does nothing.
    Pixmap() = default;

    // A fully transparent pixmap. Refused with "Pixmap size is not usable"
    // when a side is 0 or longer than 8,388,607 pixels (the rasteriser keeps
    // coordinates in 24.8 fixed point), and with "Not enough memory for the
    // pixmap" when its bytes cannot be had. There is no smaller limit here:
    // callers bound their own canvases.
    static morlo::Result<Pixmap> create(std::uint32_t width, std::uint32_t height);

    // Takes premultiplied bytes (4 × width × height of them, each colour
    // channel at most its alpha). Refused as create() is, and with "Pixel
    // data does not match the pixmap size" for a wrong byte count.
    static morlo::Result<Pixmap> from_premultiplied(std::uint32_t width, std::uint32_t height,
                                                    std::vector<std::uint8_t> data);

    std::uint32_t width() const { return width_; }
    std::uint32_t height() const { return height_; }
    std::size_t stride() const { return std::size_t(width_) * 4; }

    // Whoever writes through data() keeps every pixel validly premultiplied.
    const std::vector<std::uint8_t>& data() const { return data_; }
    std::vector<std::uint8_t>& data() { return data_; }
    // Hands the bytes over and leaves an empty 0 × 0 pixmap.
    std::vector<std::uint8_t> take_data();

    // The pixel at (x, y); both must lie inside the pixmap.
    PremultipliedColor pixel(std::uint32_t x, std::uint32_t y) const;

    // Every pixel becomes the premultiplied colour (no blending).
    void fill(Color color);
    // Every pixel becomes (0, 0, 0, 0).
    void clear();

private:
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
    std::vector<std::uint8_t> data_;
};

// The largest side a pixmap or mask may have: 2^23 − 1.
inline constexpr std::uint32_t kMaxSide = 8388607;

}  // namespace raster

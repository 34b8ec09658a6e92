#pragma once
// The drawing target of one animated frame: a premultiplied RGBA8 pixmap and
// the mapping from design units to its pixels, pixel = scale × (p + origin).

#include <cstdint>
#include <span>

#include "base/result.h"
#include "raster/pixmap.h"
#include "raster/transform.h"

namespace motion {

struct Canvas {
    raster::Pixmap pixmap;
    // Design units added to a point before scaling: design point −origin
    // lands on pixel (0, 0).
    raster::Point origin;
    // Pixels per design unit.
    float scale = 1.0f;

    // A fully transparent canvas; the pixmap's refusal is passed on.
    static morlo::Result<Canvas> create(std::uint32_t width, std::uint32_t height, raster::Point origin,
                                        float scale);

    std::uint32_t width() const { return pixmap.width(); }
    std::uint32_t height() const { return pixmap.height(); }

    // Translation by the origin, then the scale in both axes.
    raster::Transform mapping() const;

    // Lays the colour (0xAABBGGRR, straight) over every pixel through its
    // coverage, one float per pixel in row order; coverage is limited to
    // 0 … 1 and not-a-number counts as 0. Extra values are ignored and pixels
    // without one are left alone.
    void composite_mask(std::uint32_t colour, std::span<const float> coverage);
};

// One pixel of composite_mask: the straight colour (r, g, b) at coverage
// byte c over the premultiplied pixel (four bytes r, g, b, a), each channel
// round(old × (1 − f) + f × new) with f = c / 255 in single precision, then
// each colour channel limited to the new alpha. c = 0 leaves the pixel as it
// is.
void blend_pixel(std::uint8_t* pixel, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t c);

}  // namespace motion

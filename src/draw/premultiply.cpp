/*
 * Converts between the frame's straight-alpha packed pixels and the rasteriser's premultiplied
 * RGBA bytes, so a Drawing-mode operation runs to_pixmap, paints, then from_pixmap. Opaque pixels
 * pass through unchanged. Other pixels are scaled by alpha and later divided back, so a channel
 * can shift by rounding, and a fully transparent pixel always returns as 0.
 */
#include "draw/premultiply.h"

#include <algorithm>
#include <cmath>

#include "draw/pixel.h"

namespace draw {
namespace {

// round(c·a/255) without division.
std::uint8_t premultiplied(std::uint32_t c, std::uint32_t a) {
    // Adding 128, and then t >> 8 before the last shift, gives exact rounding of c·a/255: for c =
    // 255 and a = 128, t = 32768, and (32768 + 128) >> 8 = 128.
    const std::uint32_t t = c * a + 128;
    return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
}

std::uint8_t unpremultiplied(std::uint8_t c, std::uint8_t a) {
    // Only reached with a between 1 and 254, because from_pixmap handles 0 and 255 first. A
    // channel above its alpha would exceed 255, hence the cap.
    const double v = std::floor(double(c) / (double(a) / 255.0) + 0.5);
    return static_cast<std::uint8_t>(std::min(v, 255.0));
}

}  // namespace

morlo::Result<raster::Pixmap> to_pixmap(std::span<const std::uint32_t> frame, std::uint32_t w, std::uint32_t h) {
    auto made = raster::Pixmap::create(w, h);
    if (!made) return morlo::Error{"canvas size"};
    raster::Pixmap pixmap = std::move(*made);
    std::uint8_t* out = pixmap.data().data();
    const std::size_t n = std::min(std::size_t(w) * h, frame.size());
    for (std::size_t i = 0; i < n; ++i, out += 4) {
        const std::uint32_t p = frame[i];
        const std::uint8_t a = alpha(p);
        if (a == 255) {
            out[0] = red(p), out[1] = green(p), out[2] = blue(p), out[3] = 255;
        } else {
            out[0] = premultiplied(red(p), a), out[1] = premultiplied(green(p), a);
            out[2] = premultiplied(blue(p), a), out[3] = a;
        }
    }
    return pixmap;
}

void from_pixmap(const raster::Pixmap& pixmap, std::span<std::uint32_t> frame) {
    const std::uint8_t* in = pixmap.data().data();
    const std::size_t n = std::min(std::size_t(pixmap.width()) * pixmap.height(), frame.size());
    for (std::size_t i = 0; i < n; ++i, in += 4) {
        const std::uint8_t a = in[3];
        if (a == 255) frame[i] = rgba(in[0], in[1], in[2], 255);
        else if (a == 0) frame[i] = transparent;
        else frame[i] = rgba(unpremultiplied(in[0], a), unpremultiplied(in[1], a), unpremultiplied(in[2], a), a);
    }
}

}  // namespace draw

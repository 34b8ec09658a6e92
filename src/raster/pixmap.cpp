/*
 * Builds pixmaps and writes their pixels. Both factory functions check each side against kMaxSide
 * before any bytes are taken. create allocates zeroed bytes and turns allocation failures into
 * results instead of exceptions. from_premultiplied adopts the caller's bytes once their count
 * fits. take_data, fill and clear work on the byte vector in place.
 */
#include "raster/pixmap.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

namespace raster {

namespace {

bool usable_size(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

}  // namespace

morlo::Result<Pixmap> Pixmap::create(std::uint32_t width, std::uint32_t height) {
    if (!usable_size(width, height)) return morlo::fail("Pixmap size is not usable");
    Pixmap pixmap;
    try {
        // Widened to std::size_t before multiplying, so where that type is 64 bits the product of
        // two uint32 sides cannot wrap.
        pixmap.data_.assign(std::size_t(width) * height * 4, 0);
    } catch (const std::bad_alloc&) {
        return morlo::fail("Not enough memory for the pixmap");
    } catch (const std::length_error&) {
        return morlo::fail("Not enough memory for the pixmap");
    }
    pixmap.width_ = width;
    pixmap.height_ = height;
    return pixmap;
}

morlo::Result<Pixmap> Pixmap::from_premultiplied(std::uint32_t width, std::uint32_t height,
                                                 std::vector<std::uint8_t> data) {
    if (!usable_size(width, height)) return morlo::fail("Pixmap size is not usable");
    if (data.size() != std::size_t(width) * height * 4) return morlo::fail("Pixel data does not match the pixmap size");
    Pixmap pixmap;
    pixmap.width_ = width;
    pixmap.height_ = height;
    pixmap.data_ = std::move(data);
    return pixmap;
}

// The size is zeroed along with the bytes, so width × height × 4 still equals data_.size().
std::vector<std::uint8_t> Pixmap::take_data() {
    width_ = 0;
    height_ = 0;
    return std::exchange(data_, {});
}

PremultipliedColor Pixmap::pixel(std::uint32_t x, std::uint32_t y) const {
    // The byte offset of the pixel: in a 3-wide pixmap, (2, 1) is (1 × 3 + 2) × 4 = byte 20.
    const std::uint8_t* p = data_.data() + (std::size_t(y) * width_ + x) * 4;
    return PremultipliedColor{p[0], p[1], p[2], p[3]};
}

void Pixmap::fill(Color color) {
    // Premultiplied once, then copied into each pixel; an empty pixmap's loop runs zero times.
    const PremultipliedColor c = premultiply(color);
    for (std::size_t i = 0; i < data_.size(); i += 4) {
        data_[i] = c.r;
        data_[i + 1] = c.g;
        data_[i + 2] = c.b;
        data_[i + 3] = c.a;
    }
}

void Pixmap::clear() { std::fill(data_.begin(), data_.end(), std::uint8_t{0}); }

}  // namespace raster

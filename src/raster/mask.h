#pragma once
// 8-bit coverage masks: one byte per pixel, 0 = nothing, 255 = full, row-major,
// top row first. Drawing through a mask multiplies each pixel's coverage by
// the mask's value there.

#include <cstdint>
#include <vector>

#include "base/result.h"
#include "raster/path.h"
#include "raster/transform.h"

namespace raster {

class Mask {
public:
    // An empty 0 × 0 mask; drawing through it paints nothing.
    Mask() = default;

    // All zero. Refused with "Mask size is not usable" when a side is 0 or
    // longer than kMaxSide, and "Not enough memory for the mask".
    static morlo::Result<Mask> create(std::uint32_t width, std::uint32_t height);

    std::uint32_t width() const { return width_; }
    std::uint32_t height() const { return height_; }
    const std::vector<std::uint8_t>& data() const { return data_; }
    std::vector<std::uint8_t>& data() { return data_; }
    std::uint8_t value(std::uint32_t x, std::uint32_t y) const { return data_[std::size_t(y) * width_ + x]; }

    void clear();

    // Adds the coverage c of the path (mapped through the transform) the way
    // paint is laid over paint: m = m + c − m·c, so the mask holds the union
    // of everything filled into it.
    void fill_path(const Path& path, FillRule rule, bool anti_alias, const Transform& transform);

    // Keeps only what the path covers as well: m = m·c, and 0 wherever the
    // path does not reach (everywhere, for a path that cannot be drawn).
    void intersect_path(const Path& path, FillRule rule, bool anti_alias, const Transform& transform);

private:
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
    std::vector<std::uint8_t> data_;
};

}  // namespace raster

/*
 * Writes Pixel-art cells straight into a packed frame without blending, optionally with a mirror
 * cell, and lists the cells of a Bresenham line so callers can plot a stroke cell by cell.
 */
#include "draw/plot.h"

#include <algorithm>

#include "draw/pixel.h"

namespace draw {
namespace {

void plot(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h, std::int64_t x, std::int64_t y,
          std::uint32_t colour) {
    // The check is done in 64 bits because the mirrored x, w − 1 − x, can fall below zero or
    // outside the 32-bit range.
    if (x < 0 || y < 0 || x >= std::int64_t{w} || y >= std::int64_t{h}) return;
    const std::size_t i = std::size_t(y) * w + std::size_t(x);
    // A frame shorter than w·h skips cells past its end.
    if (i < frame.size()) frame[i] = colour;
}

}  // namespace

void plot_mirrored(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h, std::int32_t x, std::int32_t y,
                   std::uint32_t colour, bool erase, bool mirror) {
    const std::uint32_t value = erase ? transparent : colour;
    plot(frame, w, h, x, y, value);
    if (mirror) plot(frame, w, h, std::int64_t{w} - 1 - x, y, value);
}

std::vector<Cell> line_points(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    // 64-bit steps: the differences of two 32-bit ends do not fit 32 bits.
    std::int64_t x = x0, y = y0;
    const std::int64_t dx = x1 > x0 ? std::int64_t{x1} - x0 : std::int64_t{x0} - x1;
    const std::int64_t dy = y1 > y0 ? std::int64_t{y1} - y0 : std::int64_t{y0} - y1;
    const std::int64_t sx = x0 < x1 ? 1 : -1;
    const std::int64_t sy = y0 < y1 ? 1 : -1;
    // The error term decides each step: e2 ≥ −dy moves x, e2 ≤ dx moves y, and both hold on a
    // diagonal step.
    std::int64_t err = dx - dy;
    std::vector<Cell> cells;
    cells.reserve(std::size_t(std::max(dx, dy)) + 1);
    for (;;) {
        cells.push_back({std::int32_t(x), std::int32_t(y)});
        if (x == x1 && y == y1) break;
        const std::int64_t e2 = 2 * err;
        if (e2 >= -dy) err -= dy, x += sx;
        if (e2 <= dx) err += dx, y += sy;
    }
    return cells;
}

}  // namespace draw

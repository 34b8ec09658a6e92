#pragma once
// Single cells and integer lines of Pixel-art strokes.

#include <cstdint>
#include <span>
#include <vector>

namespace draw {

struct Cell {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// Sets cell (x, y) to the colour, or to transparent when erasing; with
// mirror also cell (w − 1 − x, y). Cells off the canvas are skipped.
void plot_mirrored(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h, std::int32_t x, std::int32_t y,
                   std::uint32_t colour, bool erase, bool mirror);

// The cells of the Bresenham line from (x0, y0) to (x1, y1), both ends
// included, in order from the first.
std::vector<Cell> line_points(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);

}  // namespace draw

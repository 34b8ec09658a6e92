#pragma once
// The five shapes of the shape tools, as Pixel-art cells or as Drawing-mode
// paint.

#include <cstdint>
#include <optional>
#include <span>

#include "raster/path.h"

namespace draw {

enum class DrawShape : std::uint8_t { Line = 0, Box = 1, Oval = 2, Triangle = 3, Star = 4 };

// How Box, Oval, Triangle and Star are painted: "Outline", "Fill" or
// "Fill + outline".
enum class ShapeStyle : std::uint8_t { Outline = 0, Fill = 1, FillOutline = 2 };

// One shape as the editor asks for it. Points are in cell units (a cell
// (x, y) covers [x, x + 1) × [y, y + 1)); colours are packed pixels.
struct ShapeParams {
    raster::Point start;
    raster::Point end;
    std::uint32_t color = 0;   // strokes and fills
    std::uint32_t color2 = 0;  // the outline of "Fill + outline"
    float size = 1.0f;         // stroke width in cells, Drawing mode only
    DrawShape shape = DrawShape::Line;
    ShapeStyle style = ShapeStyle::FillOutline;
    bool erase = false;
    bool mirror = false;      // repeat across the vertical centre line
    bool soft_edges = true;   // anti-aliasing of Drawing-mode shapes
};

// The shape spanning (x0, y0) and (x1, y1): a line between them, or a shape
// in their box (a box of zero width or height included). None when a
// coordinate of the box is not finite.
std::optional<raster::Path> shape_path(DrawShape shape, float x0, float y0, float x1, float y1);

// A Pixel-art shape: whole cells, covered where the shape holds the cell's
// centre, the corner cells taken whole. Edge cells (those on the canvas
// border or beside an uncovered cell) take the outline colour, the others
// the fill, by the style.
void raster_shape_pixel(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h, const ShapeParams& params);

// A Drawing-mode shape: filled and stroked paint, anti-aliased when soft
// edges are on; erasing removes what the paint covers.
void draw_shape_smooth(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h, const ShapeParams& params);

}  // namespace draw

#pragma once
// The pixel-arrow template that the default arrow and the arrow-shaped
// animations paint, and the row shade that darkens an arrow toward its tail.

#include <array>
#include <cstdint>
#include <string_view>

#include "anim/pixel_grid.h"
#include "config/rgba.h"

namespace anim {

// 17 rows of 11 cells: "O" outline, "#" body, "." nothing. Cell k of row r is
// painted at (k + dx, r + dy); with the usual (1, 1) the tip lands on (1, 1).
extern const std::array<std::string_view, 17> arrow_template;

// Paints the template at (dx, dy): "O" cells take `outline`, "#" cells
// `body(x, y)` for the cell's grid pixel. Cells outside the grid are skipped.
template <class Body>
void paint_arrow(PixelGrid& grid, std::int32_t dx, std::int32_t dy, config::Rgba outline, Body&& body) {
    for (std::size_t r = 0; r < arrow_template.size(); ++r) {
        const std::int32_t y = static_cast<std::int32_t>(r) + dy;
        const std::string_view row = arrow_template[r];
        for (std::size_t k = 0; k < row.size(); ++k) {
            const std::int32_t x = static_cast<std::int32_t>(k) + dx;
            if (!grid.contains(x, y)) continue;
            if (row[k] == 'O') {
                grid.at(x, y) = outline;
            } else if (row[k] == '#') {
                grid.at(x, y) = body(x, y);
            }
        }
    }
}

// Row shade e(y) = min(1, y / 17): 0 at the top of the arrow, 1 at its tail.
float row_shade(std::int32_t y);

// An opaque colour whose channels each fade with the row shade:
// round(base − fade × e(y)), kept to 0 … 255. `fade` may be negative.
struct ShadedColor {
    float r, g, b;
    float fade_r, fade_g, fade_b;
};
config::Rgba shaded(const ShadedColor& c, std::int32_t y);

}  // namespace anim

/*
 * Builds the grid first and converts it last, so the shadow is part of the single stored frame;
 * painting at offset (1, 1) is what puts the tip under hotspot (1, 1).
 */
#include "anim/default_arrow.h"

#include "anim/arrow_template.h"
#include "anim/grid_paint.h"
#include "anim/pixel_art_convert.h"

namespace anim {

config::PixelArt default_arrow_art() {
    PixelGrid grid(14, 20);
    paint_arrow(grid, 1, 1, outline_color, [](std::int32_t, std::int32_t) { return config::Rgba{255, 255, 255, 255}; });
    add_drop_shadow(grid);

    config::PixelArt art = config::PixelArt::new_art(14, 20);
    art.name = "My cursor";
    art.hotspot = {1, 1};
    art.frame_ms = 100;
    art.smooth = false;
    art.frames = {to_pixel_frame(grid)};
    return art;
}

}  // namespace anim

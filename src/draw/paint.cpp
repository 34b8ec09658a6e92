/*
 * Builds the rasteriser paint for Drawing-mode shapes and strokes, and the mirror transform used
 * for their optional second pass.
 */
#include "draw/paint.h"

#include "draw/pixel.h"

namespace draw {

raster::Paint drawing_paint(std::uint32_t colour, bool erase, bool anti_alias) {
    raster::Paint paint = raster::Paint::from_color(
        erase ? raster::Color{0.0f, 0.0f, 0.0f, 1.0f}
              : raster::Color::from_rgba8(red(colour), green(colour), blue(colour), alpha(colour)));
    paint.anti_alias = anti_alias;
    paint.blend_mode = erase ? raster::BlendMode::DestinationOut : raster::BlendMode::SourceOver;
    return paint;
}

raster::Transform mirror_transform(std::uint32_t w) {
    // On a 10-wide canvas, cell [3, 4) maps to [6, 7), the same cell that plot_mirrored picks with
    // w − 1 − x.
    return raster::Transform::from_matrix(-1.0f, 0.0f, 0.0f, 1.0f, static_cast<float>(w), 0.0f);
}

}  // namespace draw

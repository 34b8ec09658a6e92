#include "motion/draw.h"

#include <utility>

#include "motion/color.h"
#include "motion/pen.h"

namespace motion {

// The identity Pen's mapping is the canvas mapping to the bit: concatenating
// with the identity only multiplies by 1 and adds 0.

void fill_path(Canvas& canvas, const raster::Path& path, std::uint32_t colour) { Pen(canvas).fill(path, colour); }

void fill_path_paint(Canvas& canvas, const raster::Path& path, raster::Shader shader) {
    Pen(canvas).fill_shader(path, std::move(shader));
}

void fill_path_clipped(Canvas& canvas, const raster::Path& clip, const raster::Path& path, std::uint32_t colour) {
    Pen(canvas).fill_shader_clipped(clip, path, raster::Shader::solid(raster_color(colour)));
}

void stroke_path(Canvas& canvas, const raster::Path& path, std::uint32_t colour, float width) {
    Pen(canvas).stroke(path, colour, width);
}

void stroke_dashed(Canvas& canvas, const raster::Path& path, std::uint32_t colour, float width, float on,
                   float off, float offset) {
    Pen(canvas).stroke_dashed(path, colour, width, on, off, offset);
}

}  // namespace motion

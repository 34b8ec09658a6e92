#pragma once
// Drawing straight onto a Canvas through its mapping alone, as the built-in
// effects and the effect composer do: each is the identity Pen's operation
// of the same kind (see pen.h).

#include <cstdint>

#include "motion/canvas.h"
#include "raster/paint.h"
#include "raster/path.h"

namespace motion {

void fill_path(Canvas& canvas, const raster::Path& path, std::uint32_t colour);
void fill_path_paint(Canvas& canvas, const raster::Path& path, raster::Shader shader);
// A solid fill limited to the clip path; nothing when no mask can be made.
void fill_path_clipped(Canvas& canvas, const raster::Path& clip, const raster::Path& path, std::uint32_t colour);
void stroke_path(Canvas& canvas, const raster::Path& path, std::uint32_t colour, float width);
void stroke_dashed(Canvas& canvas, const raster::Path& path, std::uint32_t colour, float width, float on,
                   float off, float offset);

}  // namespace motion

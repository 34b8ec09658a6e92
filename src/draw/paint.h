#pragma once
// The paint of Drawing-mode shapes and strokes, and their mirror.

#include <cstdint>

#include "raster/paint.h"
#include "raster/transform.h"

namespace draw {

// The colour laid over the picture, or, when erasing, opaque black that
// removes what it covers (destination-out).
raster::Paint drawing_paint(std::uint32_t colour, bool erase, bool anti_alias);

// x → w − x: the mirror across the canvas's vertical centre line.
raster::Transform mirror_transform(std::uint32_t w);

}  // namespace draw

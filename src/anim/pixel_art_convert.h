#pragma once
// Between a PixelGrid and a PixelArt frame, whose pixels are packed 32-bit
// words r + 256·g + 65536·b + 16777216·a.

#include "anim/pixel_grid.h"
#include "config/pixel_art.h"

namespace anim {

config::PixelFrame to_pixel_frame(const PixelGrid& grid);

}  // namespace anim

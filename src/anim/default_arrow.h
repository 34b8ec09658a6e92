#pragma once
// The 14 × 20 white pixel arrow a new pixel canvas starts from, and the
// editor's picture when there is no draft.

#include "config/pixel_art.h"

namespace anim {

// A fresh id, "My cursor", 14 × 20, hotspot (1, 1) on the tip, 100 ms, pixel
// mode, one frame: the arrow template in white with the dark outline and a
// drop shadow.
config::PixelArt default_arrow_art();

}  // namespace anim

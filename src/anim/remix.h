#pragma once
// A built-in animation turned into the user's own, editable pixel art.

#include "config/design_enums.h"
#include "config/pixel_art.h"

namespace anim {

// The kind's frames at its own size with its outline and shadow (no hue
// shift, no enlargement), a fresh id, the name "{display name} remix", the
// kind's hotspot and base frame time, pixel mode.
config::PixelArt builtin_to_pixel_art(config::Anim kind);

}  // namespace anim

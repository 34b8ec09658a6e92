#pragma once
// The frame geometry of a composed effect: the form's bounds widened by its
// aura's margins.

#include "config/fx.h"
#include "motion/frame_spec.h"
#include "raster/path.h"

namespace fx {

// The FrameSpec for a form whose path bounds are `bounds` under `aura`:
// origin = hotspot = (left margin − min x, top margin − min y).
motion::FrameSpec frame_spec_for_bounds(const raster::Rect& bounds, FxAura aura);

}  // namespace fx

#pragma once
// What the Tech Lab designs share beyond the pack helpers: a translucent
// glass body, the two-stroke outline every design ends with, a straight
// segment, the smooth step of their timings, the step between their hash
// seeds, and the outline of a stroke, which the designs blur into glows that
// follow a line.

#include <cstdint>

#include "base/numbers.h"
#include "motion/kit/pack_helpers.h"
#include "motion/pen.h"
#include "raster/path.h"

namespace tech {

// The step between the hash seeds of neighbouring items (2^32 / φ).
inline constexpr std::uint32_t seed_step = 0x9E3779B9u;

// A see-through body in the tint: a soft shadow, a fill from the tint
// lightened toward white at the tip to the tint at the far corner, and a
// white sheen near the tip clipped to the body.
void glass_body(const motion::Pen& pen, const raster::Path& body, std::uint32_t tint);

// The last layer of every Tech Lab design: a wide dark line under a thin
// light one.
void outline(const motion::Pen& pen, const raster::Path& arrow, std::uint32_t dark, std::uint32_t light);

using morlo::smooth_step;
using packs::segment;

// The fillable outline of the path stroked at `width` design units with round
// caps and joins, cut finely enough for 100 pixels a unit; a copy of the path
// itself when the stroke cannot be made.
raster::Path stroke_to_path(const raster::Path& path, float width);

}  // namespace tech

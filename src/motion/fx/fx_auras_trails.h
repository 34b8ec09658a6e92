#pragma once
// The auras placed by the form's own outline or around it (trail_aura in
// fx_parts.h): Trail, RainbowTrail and Vortex behind the form, Sparkles and
// Pixels in front.
#include <cstdint>
#include <vector>

#include "config/fx.h"
#include "motion/canvas.h"
#include "motion/fx/fx_parts.h"
#include "motion/shape_field.h"
#include "raster/path.h"

namespace fx {

// A place where Sparkles twinkle, with the candidate index that seeds it.
struct SparklePoint {
    raster::Point at;
    std::uint32_t seed = 0;
};

// At most nine candidates lying in the band 0.05 ≤ outside distance < 0.22
// around the outline, in candidate order; off-grid candidates are never read.
std::vector<SparklePoint> sparkle_points(const raster::Rect& bounds, const motion::ShapeField& field);

}  // namespace fx

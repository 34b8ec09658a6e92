#pragma once
// The auras that paint with routines of their own: the rising flame or smoke
// field, the orbiting bodies and the fireflies. Orbit and fireflies are called
// twice a frame, pass 0 behind the form and pass 1 in front of it.

#include <cstdint>
#include <vector>

#include "config/fx.h"
#include "motion/canvas.h"
#include "motion/fx/fx_parts.h"
#include "motion/gradient.h"
#include "motion/shape_field.h"
#include "raster/path.h"

namespace fx {

// What the per-pixel flame pass needs; the stops are the kind's colour ramp.
struct FlameFieldParams {
    float t = 0.0f;
    std::uint8_t flag = 0;  // 0 flame, 1 smoke
    int samples = 12;
    const motion::ShapeField* field = nullptr;
    float step = 0.05f;   // design units between samples
    float reach = 0.075f;  // design units
    std::vector<motion::ColorStop> flame_stops;
    std::vector<motion::ColorStop> smoke_stops;
};

void flame_field(motion::Canvas& canvas, const FlameFieldParams& params);
// flame_aura, orbit_aura and firefly_aura are declared with the frame
// composition that calls them.

}  // namespace fx

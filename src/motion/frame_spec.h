#pragma once
// The frame geometry of an animated design, and the fixed geometry of the
// built-in effects and the hand-drawn designs.

#include <cstdint>

#include "config/motion.h"
#include "raster/transform.h"

namespace motion {

// In design units: design point p lands on pixel (p + origin) × S, and
// design x runs from −origin.x to width − origin.x.
struct FrameSpec {
    raster::Point origin;
    raster::Point hotspot;  // the click point; the origin for every fixed row
    float width = 0.0f;
    float height = 0.0f;
    std::uint32_t frames = 0;   // N, one loop
    std::uint32_t base_ms = 0;  // time per frame at animation speed 1
};

// The geometry of a built-in effect; Hellfire's for Fx and Sig, which have
// none of their own here.
FrameSpec effect_frame_spec(MotionKind kind);

// The geometry of hand-drawn design `id` (0 … 65); design 0's for any other.
FrameSpec sig_frame_spec(std::uint8_t id);

}  // namespace motion

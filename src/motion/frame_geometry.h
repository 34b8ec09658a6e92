#pragma once
// From a FrameSpec, a cursor size and a display scale to pixels: the scale,
// the canvas size and the hotspot; the frame time from the base time and the
// animation speed; and how many frame workers share a render.

#include <cstdint>

#include "motion/frame_spec.h"

namespace motion {

// The longest canvas side a render on this thread may reach, in pixels.
// Starts at 256 on every thread and nothing changes it.
float render_size_cap();

struct FrameGeometry {
    float scale = 0.0f;  // S, pixels per design unit
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Rounded from the FrameSpec's hotspot, not yet clamped into the canvas.
    std::uint32_t hot_x = 0;
    std::uint32_t hot_y = 0;
};

// S = min(cap / max(width, height), max(size × display_scale, 8)): a product
// that is not a number counts as 8, so a cursor is never drawn at fewer than
// 8 pixels per design unit and the longer side stays within the cap. The
// canvas is ceil(width × S) × ceil(height × S) and the hotspot
// round(hotspot × S), halves away from zero; negative values become 0.
FrameGeometry frame_geometry(const FrameSpec& spec, float size, float display_scale, float cap);

// round(base_ms / speed) with the speed limited to 0.1 … 5, then limited to
// 16 … 2000 ms. A speed that is not a number gives 16 ms.
std::uint32_t frame_time_ms(std::uint32_t base_ms, float speed);

// Workers for `reported` logical processors: 4 when the system reports none
// (0), never more than 16.
std::uint32_t worker_count(std::uint32_t reported);

// worker_count() of the processors this machine reports.
std::uint32_t frame_worker_count();

// How many frame workers a render started on the calling thread uses when
// its caller names no count: frame_worker_count() until this thread sets
// another (1 … 16; 0 goes back to the machine's count). Lets a benchmark or
// a test render whole designs on one worker.
std::uint32_t thread_frame_workers();
void set_thread_frame_workers(std::uint32_t workers);

}  // namespace motion

#pragma once
// The parallel frame renderer every vector-drawn animated design goes
// through: each frame is drawn at its phase on a fresh canvas by one of the
// frame workers, turned into a straight-alpha Frame, hue-rotated when asked,
// and handed back in index order with one frame time.

#include <cstdint>
#include <functional>

#include "base/result.h"
#include "config/cursor_config.h"
#include "motion/canvas.h"
#include "motion/frame_geometry.h"
#include "motion/frame_spec.h"
#include "render/frame/frame.h"

namespace motion {

// Paints one frame onto a transparent canvas at phase t = i / N. Called on
// several worker threads at once: it may read what it captured but changes
// nothing outside its canvas.
using DrawFrame = std::function<void(Canvas& canvas, float t)>;

// Frame i of a render whose geometry is `geometry`: the canvas (origin from
// the FrameSpec, scale S), drawn at t = i / N, un-premultiplied, hue-rotated by
// anim_hue degrees when that is more than half a degree either way, with the
// hotspot clamped into the picture. Fails with "cursor size" when the
// canvas cannot be made.
morlo::Result<render::Frame> render_frame(const FrameSpec& spec, const FrameGeometry& geometry, float anim_hue,
                                          std::uint32_t i, const DrawFrame& draw);

// All N frames of the FrameSpec for the design's size, speed and hue at the
// display scale, on up to `workers` threads (1 … 16) of the frame workers
// and the caller: each takes the next frame not yet drawn until none is
// left, and all have finished when this returns. The pixels do not depend
// on the number of workers. Fails with "frame render" when a frame could not
// be drawn.
morlo::Result<render::Rendered> render_frames(const FrameSpec& spec, const config::CursorConfig& design,
                                              float display_scale, const DrawFrame& draw,
                                              std::uint32_t workers);

// The same on thread_frame_workers() workers.
morlo::Result<render::Rendered> render_frames(const FrameSpec& spec, const config::CursorConfig& design,
                                              float display_scale, const DrawFrame& draw);

}  // namespace motion

#pragma once
// The entry point of the renderer of designs for every design whose
// `motion` is set.

#include "base/result.h"
#include "config/cursor_config.h"
#include "config/motion.h"
#include "motion/frame_spec.h"
#include "render/frame/frame.h"

namespace motion {

// All frames of the motion for the design's size, animation speed and hue at
// the display scale, drawn on parallel frame workers: a built-in effect or a
// hand-drawn design with its fixed geometry, a composed effect through the
// composer. Fails with "This design is not available yet" for a motion
// whose drawing has not landed (see motion_drawn), and with "frame render"
// should a frame canvas not be made.
morlo::Result<render::Rendered> render_motion(const Motion& motion, const config::CursorConfig& design,
                                              float display_scale);

// The geometry render_motion uses: by effect, by the design's id for Sig, from
// the form and the aura for Fx.
FrameSpec motion_frame_spec(const Motion& motion);

}  // namespace motion

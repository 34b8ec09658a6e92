#include "motion/pipeline/render_motion.h"

#include "motion/fx/fx_render.h"
#include "motion/pipeline/draw_motion_frame.h"
#include "motion/frame_renderer.h"
#include "motion/frame_spec.h"

namespace motion {

FrameSpec motion_frame_spec(const Motion& motion) {
    if (motion.kind == MotionKind::Fx) return fx::frame_spec(motion.fx);
    return motion.kind == MotionKind::Sig ? sig_frame_spec(motion.sig) : effect_frame_spec(motion.kind);
}

morlo::Result<render::Rendered> render_motion(const Motion& motion, const config::CursorConfig& design,
                                              float display_scale) {
    // The composer sizes its own canvas and shares one outline and field
    // between its frames.
    if (motion.kind == MotionKind::Fx) return fx::render_fx(motion.fx, design, display_scale);
    // Until every drawing has landed: a stand-in must never be installed or
    // shown as a finished thumbnail.
    if (!motion_drawn(motion)) return morlo::fail("This design is not available yet");
    return render_frames(motion_frame_spec(motion), design, display_scale,
                         [motion](Canvas& canvas, float t) { draw_motion_frame(motion, canvas, t); });
}

}  // namespace motion

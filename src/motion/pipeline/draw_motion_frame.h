#pragma once
// One frame of a built-in effect or of a hand-drawn design.

#include "config/motion.h"
#include "motion/canvas.h"

namespace motion {

// Paints frame phase t (0 ≤ t < 1) of the motion onto a transparent canvas:
// a hand-drawn design through its own drawing function and nothing else, a
// built-in effect as its family draws it. A composed effect draws nothing
// here: the composer renders those through its own pipeline. A pure function
// of the motion, the phase and the canvas geometry.
void draw_motion_frame(const Motion& motion, Canvas& canvas, float t);

// Whether the motion has a drawing; render_motion refuses those without.
// Every built-in effect, hand-drawn design and composed effect has one.
bool motion_drawn(const Motion& motion);

}  // namespace motion

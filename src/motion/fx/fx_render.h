#pragma once
// The composer's entry: frame geometry from the form and the aura, then
// every frame drawn on the parallel frame workers with one shared outline
// and ShapeField.

#include "base/result.h"
#include "config/cursor_config.h"
#include "config/fx.h"
#include "motion/frame_spec.h"
#include "render/frame/frame.h"

namespace fx {

// The form's bounds widened by the aura's margins; pure.
motion::FrameSpec frame_spec(const Fx& effect);

// All frames of the effect for the design's size, speed and hue at the
// display scale. Of the design only size, anim_speed and anim_hue matter:
// every colour comes from the tint. Fails only when a frame canvas cannot
// be made.
morlo::Result<render::Rendered> render_fx(const Fx& effect, const config::CursorConfig& cfg, float scale);

}  // namespace fx

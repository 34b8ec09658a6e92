/*
 * Turns an Fx into rendered frames. The frame spec comes from the form's path bounds and the aura.
 * One canvas on the shared grid yields the outline's ShapeField, and render_frames draws every
 * frame through draw_fx_frame with that single outline and field.
 */
#include "motion/fx/fx_render.h"

#include "motion/canvas.h"
#include "motion/fx/fx_geometry.h"
#include "motion/fx/fx_parts.h"
#include "motion/frame_geometry.h"
#include "motion/frame_renderer.h"
#include "motion/shape_field.h"

namespace fx {

motion::FrameSpec frame_spec(const Fx& effect) {
    return frame_spec_for_bounds(form_path(effect.form).bounds(), effect.aura);
}

morlo::Result<render::Rendered> render_fx(const Fx& effect, const config::CursorConfig& cfg, float scale) {
    const motion::FrameSpec spec = frame_spec(effect);
    // The same grid every frame canvas gets, so that the field lines up
    // pixel for pixel with each frame.
    const motion::FrameGeometry grid = motion::frame_geometry(spec, cfg.size, scale, motion::render_size_cap());
    // This canvas exists only to build the field. If it cannot be made, its error is returned
    // before any frame is drawn.
    auto canvas = motion::Canvas::create(grid.width, grid.height, spec.origin, grid.scale);
    if (!canvas) return morlo::fail(canvas.error());
    const raster::Path form = form_path(effect.form);
    const motion::ShapeField field = motion::shape_field(*canvas, form);
    return motion::render_frames(spec, cfg, scale, [&effect, &form, &field](motion::Canvas& frame, float t) {
        draw_fx_frame(effect, frame, form, field, t);
    });
}

}  // namespace fx

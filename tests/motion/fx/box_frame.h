#pragma once
// A frame for the particle, trail and emblem tests: an arrow-sized box on a
// 1.6 × 1.6 unit canvas at 48 pixels per unit, with its field and palette.

#include "../fixtures.h"
#include "motion/fx/fx_parts.h"
#include "motion/shape_field.h"

namespace fx_test {

inline raster::Path box_form() { return motion_test::rect(0.0f, 0.0f, 0.6f, 1.0f); }

inline motion::Canvas frame_canvas() { return motion_test::canvas(77, 77, {0.5f, 0.3f}, 48.0f); }

struct Frame {
    Fx effect{};
    raster::Path form = box_form();
    motion::Canvas canvas = frame_canvas();
    motion::ShapeField field = motion::shape_field(canvas, form);
    fx::FxPalette palette = fx::tint_palette(FxTint::Inferno, 0.0f);

    fx::FxLayer layer(float t) const { return fx::FxLayer{effect, form, field, palette, form.bounds(), t}; }
};

}  // namespace fx_test

#pragma once
// How every shape of the generated roles is painted, so that the whole set
// reads as one family: a soft drop shadow, an outline in the palette's
// contrast colour, and a fill that is either a light-to-dark gradient of the
// palette or the palette's hand-drawn design used as a texture.

#include <span>

#include "motion/pen.h"
#include "motion/set/set_palette.h"
#include "raster/path.h"

namespace set {

// Three passes over the closed paths (design units of the Pen), each over all
// paths before the next: shadows, then outlines at least 3 pixels wide, then
// fills. Because every outline goes down before any fill, shapes that overlap
// keep only the outline along the outer edge of the group. The gradient runs
// from (x0, y0) to (x1, y1) in the same units. A texture fill that cannot be
// made (no bounds, no pixmap, no mask) falls back to the gradient, and a
// gradient that cannot be made to the light colour. The thread's arrow
// override is clear again when this returns.
void paint_role_paths(const motion::Pen& pen, std::span<const raster::Path> paths, const SetPalette& palette,
                      float x0, float y0, float x1, float y1);

// The outline width of painted shapes on a canvas of s pixels per unit:
// 2·max(1.5 / s, 0.045) units, never narrower than 3 pixels.
float role_outline_width(float s);

}  // namespace set

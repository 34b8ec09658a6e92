#pragma once
// The outline of a composed effect's form, drawn after the fill and the
// emblem.

#include "config/fx.h"
#include "motion/canvas.h"
#include "motion/fx/fx_parts.h"
#include "raster/path.h"

namespace fx {

// Strokes `form` (design units) in the edge style at phase t; widths are
// design units, every stroke with round caps and joins.
void draw_edge(motion::Canvas& canvas, const raster::Path& form, FxEdge edge, const FxPalette& palette, float t);

// Colour 0 with r, g, b × 0.6, truncated; alpha kept.
std::uint32_t edge_ink(const FxPalette& palette);

// Colour 5 with every channel, alpha included, three quarters of the way
// to 255.
std::uint32_t neon_core(const FxPalette& palette);

}  // namespace fx

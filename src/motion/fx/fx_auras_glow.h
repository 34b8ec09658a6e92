#pragma once
// The auras the frame draws as glows, rings, bolts, a halo, a pixel glitch and
// small flying figures: Neon, Lightning, Shockwave, Halo, Glitch, Wings, Bats.
// Behind the form: neon, the lightning glow, shockwave, wings, bats. In front
// of it: the lightning bolts, halo, glitch.

#include <array>
#include <cstdint>
#include <vector>

#include "motion/canvas.h"
#include "motion/fx/fx_parts.h"
#include "motion/shape_field.h"
#include "raster/path.h"

namespace fx {

// glow_aura, the dispatch over these by aura and pass, is declared with the
// frame composition.

void neon_aura(motion::Canvas& canvas, const raster::Path& form, const FxPalette& palette, float t);
void lightning_glow(motion::Canvas& canvas, const raster::Path& form, const FxPalette& palette, float t);
// Bolts leave from the field's edge points; without any nothing is drawn.
void lightning_bolts(motion::Canvas& canvas, const motion::ShapeField& field, const FxPalette& palette,
                     const raster::Rect& bounds, float t);
void shockwave_aura(motion::Canvas& canvas, const FxPalette& palette, float t);
void halo_aura(motion::Canvas& canvas, const FxPalette& palette, const raster::Rect& bounds, float t);
// Works on the finished pixels, so it runs last.
void glitch_aura(motion::Canvas& canvas, float t);
void wings_aura(motion::Canvas& canvas, const FxPalette& palette, EmblemAnchor anchor, float t);
void bats_aura(motion::Canvas& canvas, const FxPalette& palette, const raster::Rect& bounds, float t);

// The 17 points of one bolt from p0 to p1, channels from `channel` on; the
// counter is left at the last channel used.
std::vector<raster::Point> bolt_points(std::uint32_t seed, raster::Point p0, raster::Point p1, std::uint32_t& channel);

struct GlitchSlice {
    int start = 0;  // rows start … end − 1
    int end = 0;
    int shift = 0;  // pixels to the right
};
std::array<GlitchSlice, 3> glitch_slices(std::uint32_t seed, int height, float scale);

// A half outline from the axis round to the axis, followed by its mirror
// image (x negated) back along points n − 2 … 1 (zero-based): the points on the axis,
// first and last, are not repeated.
std::vector<raster::Point> mirror_outline_points(const std::vector<raster::Point>& half);

}  // namespace fx

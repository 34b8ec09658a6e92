#pragma once
// What every layer of a composed-effect frame shares: the frame's seven
// colours, the composer's deterministic random value, the colour rules the
// layers paint with and where each form carries its emblem.

#include <array>
#include <cstdint>

#include "config/fx.h"
#include "motion/canvas.h"
#include "motion/shape_field.h"
#include "raster/path.h"

namespace fx {

// Colours 0 … 6 as 0xAABBGGRR, all opaque: 0 deepest, 1 dark, 2 main,
// 3 bright, 4 near-white highlight, 5 glow or accent, 6 colour 0 × 0.7.
using FxPalette = std::array<std::uint32_t, 7>;

// The palette of one tint; t (the frame's phase) matters only for Prism,
// whose colours turn once round the hue wheel per loop.
FxPalette tint_palette(FxTint tint, float t);

struct EmblemAnchor {
    float x = 0.0f;  // design units
    float y = 0.0f;
    float size = 0.0f;
};

// Where the emblem sits on the form; the fill is told the point too.
EmblemAnchor emblem_anchor(FxForm form);

// A value in [0, 0.9999], a multiple of 0.0001, from a seed (a particle's
// index or the frame seed) and a channel k per random quantity.
float rand(std::uint32_t seed, std::uint32_t k);

// floor(t × 1000) in single precision as an unsigned number, low 32 bits;
// negative or not-a-number gives 0.
std::uint32_t frame_seed(float t);

// Six-sector HSV with the hue in turns (a hue outside 0 … 1 wraps),
// channels truncated to bytes, opaque.
std::uint32_t hsv(float h, float s, float v);

// The colour with its alpha scaled by a (limited to 0 … 1), rounded.
std::uint32_t at_opacity(std::uint32_t colour, float a);

// Per channel, alpha included: round(c1 + (c2 − c1) × s), limited to 0 … 255.
// s is used as given; layers that want it limited say so themselves.
std::uint32_t mix(std::uint32_t c1, std::uint32_t c2, float s);

// ---- one frame and its layers ------------------------------------------------
// draw_fx_frame paints, in order: the aura behind the form, the drop shadow,
// the fill, the emblem, the edge and the aura in front. The layer functions
// below are what it calls; each paints only into the canvas.

// Draws frame t (0 ≤ t < 1) of `effect`; `form` is the form's outline in
// design units and `field` its ShapeField on this canvas's grid.
void draw_fx_frame(const Fx& effect, motion::Canvas& canvas, const raster::Path& form,
                   const motion::ShapeField& field, float t);

// What an aura layer may read of the frame.
struct FxLayer {
    const Fx& effect;
    const raster::Path& form;
    const motion::ShapeField& field;
    const FxPalette& palette;
    raster::Rect bounds;  // the form path's bounds, design units
    float t;
};

// The fill of the form (palette colours 0 … 5 are read); (ax, ay) is the
// emblem anchor, w and h at least 0.01.
void paint_fill(motion::Canvas& canvas, const motion::ShapeField& field, FxFill fill, const FxPalette& palette,
                float t, float left, float top, float w, float h, float ax, float ay);

// Flame (flag 0) or smoke (flag 1) behind the form.
void flame_aura(motion::Canvas& canvas, const motion::ShapeField& field, const FxPalette& palette, float t,
                int flag);
// flag 0: the pass behind the form, 1: the pass in front of it.
void orbit_aura(motion::Canvas& canvas, const FxPalette& palette, const raster::Rect& bounds, float t, int flag);
void firefly_aura(motion::Canvas& canvas, std::uint32_t glow, std::uint32_t body, const raster::Rect& bounds,
                  float t, int flag);

// Neon, Lightning, Shockwave, Glitch, Wings, Halo and Bats, each in its own
// pass (front = false behind the form, true in front); nothing for the
// other auras.
void glow_aura(motion::Canvas& canvas, const FxLayer& layer, bool front);
// Embers, Hearts, Snow, Bubbles, Petals, Leaves, Rain, Confetti, Notes and
// DataRain, behind the form; nothing for the other auras.
void particle_aura(motion::Canvas& canvas, const FxLayer& layer);
// Sparkles, Pixels (in front), Trail, RainbowTrail and Vortex (behind);
// nothing for the other auras or passes.
void trail_aura(motion::Canvas& canvas, const FxLayer& layer, bool front);

// The outline of the form in design units, its hotspot at (0, 0).
raster::Path form_path(FxForm form);

// The emblem at the form's anchor.
void draw_emblem(motion::Canvas& canvas, FxEmblem emblem, const EmblemAnchor& anchor, const FxPalette& palette,
                 float t);

}  // namespace fx

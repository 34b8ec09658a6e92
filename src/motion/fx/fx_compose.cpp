// One frame of a composed effect: the order of its layers and which layer
// paints each aura.

#include <algorithm>

#include "motion/fx/fx_edges.h"
#include "motion/fx/fx_parts.h"
#include "motion/glow.h"

namespace fx {
namespace {

// Hollow fills never cast a shadow. Flame, Smoke, Neon and Wings auras also suppress it. Every
// other aura, None included, gets the drop shadow in draw_fx_frame.
bool casts_shadow(const Fx& effect) {
    if (effect.fill == FxFill::Hollow) return false;
    switch (effect.aura) {
        case FxAura::Flame:
        case FxAura::Smoke:
        case FxAura::Neon:
        case FxAura::Wings:
            return false;
        default:
            return true;
    }
}

// Runs twice per frame: once with front false, before the shadow and fill, and once with front
// true, after the edge. Each aura decides which of the two passes paints it. Flame, Smoke and the
// particle auras draw only behind. Orbit and Fireflies draw in both passes. Glow and trail auras
// get the flag and decide themselves.
void aura_pass(motion::Canvas& canvas, const FxLayer& layer, bool front) {
    switch (layer.effect.aura) {
        case FxAura::None:
            return;
        case FxAura::Flame:
        case FxAura::Smoke:
            if (!front) flame_aura(canvas, layer.field, layer.palette, layer.t, layer.effect.aura == FxAura::Smoke);
            return;
        case FxAura::Orbit:
            // The pass reaches the orbit as 0 behind and 1 in front.
            orbit_aura(canvas, layer.palette, layer.bounds, layer.t, front ? 1 : 0);
            return;
        case FxAura::Fireflies:
            firefly_aura(canvas, layer.palette[3], layer.palette[4], layer.bounds, layer.t, front ? 1 : 0);
            return;
        case FxAura::Neon:
        case FxAura::Lightning:
        case FxAura::Shockwave:
        case FxAura::Glitch:
        case FxAura::Wings:
        case FxAura::Halo:
        case FxAura::Bats:
            glow_aura(canvas, layer, front);
            return;
        case FxAura::Embers:
        case FxAura::Hearts:
        case FxAura::Snow:
        case FxAura::Bubbles:
        case FxAura::Petals:
        case FxAura::Leaves:
        case FxAura::Rain:
        case FxAura::Confetti:
        case FxAura::Notes:
        case FxAura::DataRain:
            if (!front) particle_aura(canvas, layer);
            return;
        case FxAura::Sparkles:
        case FxAura::Pixels:
        case FxAura::Trail:
        case FxAura::RainbowTrail:
        case FxAura::Vortex:
            trail_aura(canvas, layer, front);
            return;
    }
}

}  // namespace

// Builds one palette from the tint at phase t and shares it with every layer. The layers go back
// aura, shadow, fill, emblem, edge, front aura, so each paints over the ones before it.
void draw_fx_frame(const Fx& effect, motion::Canvas& canvas, const raster::Path& form,
                   const motion::ShapeField& field, float t) {
    const FxPalette palette = tint_palette(effect.tint, t);
    const FxLayer layer{effect, form, field, palette, form.bounds(), t};
    const EmblemAnchor anchor = emblem_anchor(effect.form);

    aura_pass(canvas, layer, false);
    if (casts_shadow(effect)) motion::drop_shadow(canvas, form, 0.025f, 0.045f, 0.9f);
    // Width and height are floored at 0.01, so a form whose bounds are flat in one direction still
    // gives finite u and v inside paint_fill.
    paint_fill(canvas, field, effect.fill, palette, t, layer.bounds.left, layer.bounds.top,
               std::max(layer.bounds.width(), 0.01f), std::max(layer.bounds.height(), 0.01f), anchor.x, anchor.y);
    draw_emblem(canvas, effect.emblem, anchor, palette, t);
    draw_edge(canvas, form, effect.edge, palette, t);
    aura_pass(canvas, layer, true);
}

}  // namespace fx

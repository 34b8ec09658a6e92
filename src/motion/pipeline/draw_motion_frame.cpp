/*
 * Picks a motion's drawing by its kind. The Sig kind goes to the design dispatcher. The flame
 * family and the metal family each share one routine, with a palette or finish chosen from the
 * kind. The other arrow effects take the arrow outline, and the symbol kinds draw without it.
 */
#include "motion/pipeline/draw_motion_frame.h"

#include "motion/effects/arrow_surface.h"
#include "motion/effects/building_blocks.h"
#include "motion/effects/flames.h"
#include "motion/effects/lightning_comet_orbit_ripple.h"
#include "motion/effects/noise_fields.h"
#include "motion/effects/symbols.h"
#include "motion/sig/dispatch/draw_design.h"

namespace motion {

void draw_motion_frame(const Motion& motion, Canvas& canvas, float t) {
    // Built on every call, even for kinds that never use it.
    const raster::Path arrow = arrow_polygon_path();
    // There is no default case, so a kind without a case falls out of the switch and draws
    // nothing.
    switch (motion.kind) {
    case MotionKind::Fx:
        // Nothing is drawn for Fx.
        break;
    case MotionKind::Sig:
        sig::draw_design(motion.sig, canvas, t);
        break;
    case MotionKind::Hellfire:
    case MotionKind::BlueFlame:
    case MotionKind::SoulFire:
    case MotionKind::ShadowFlame:
        // One routine serves all four flame kinds; only the palette taken from the kind differs.
        draw_flames(canvas, arrow, t, flame_palette(motion.kind));
        break;
    case MotionKind::PlasmaAura: draw_plasma_aura(canvas, arrow, t); break;
    case MotionKind::MoltenLava: draw_molten_lava(canvas, arrow, t); break;
    case MotionKind::Nebula: draw_nebula(canvas, arrow, t); break;
    case MotionKind::Lightning: draw_lightning(canvas, arrow, t); break;
    case MotionKind::Comet: draw_comet(canvas, arrow, t); break;
    case MotionKind::Orbit: draw_orbit(canvas, arrow, t); break;
    case MotionKind::Ripple: draw_ripple(canvas, arrow, t); break;
    case MotionKind::Aurora: draw_aurora(canvas, arrow, t); break;
    case MotionKind::NeonBreath: draw_neon_breath(canvas, arrow, t); break;
    case MotionKind::LiquidGold:
    case MotionKind::Chrome:
        // Both metal kinds share one routine and differ only in the finish chosen from the kind.
        draw_metal(canvas, arrow, t, metal_finish(motion.kind));
        break;
    case MotionKind::CandyStripe: draw_candy_stripe(canvas, arrow, t); break;
    case MotionKind::MarchingNeon: draw_marching_neon(canvas, arrow, t); break;
    case MotionKind::Echo: draw_echo(canvas, arrow, t); break;
    case MotionKind::Wiggle: draw_wiggle(canvas, arrow, t); break;
    // The symbols stand in for the arrow.
    case MotionKind::PulseDot: draw_pulse_dot(canvas, t); break;
    case MotionKind::Spinner: draw_spinner(canvas, t); break;
    case MotionKind::PrismRing: draw_prism_ring(canvas, t); break;
    case MotionKind::LovePulse: draw_love_pulse(canvas, t); break;
    case MotionKind::Twinkle: draw_twinkle(canvas, t); break;
    }
}

// True for every motion; the argument is never looked at.
bool motion_drawn(const Motion&) { return true; }

}  // namespace motion

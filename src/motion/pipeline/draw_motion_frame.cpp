#include "motion/pipeline/draw_motion_frame.h"

#include "motion/effects/building_blocks.h"
#include "motion/effects/flames.h"
#include "motion/sig/designs.h"

namespace motion {

void draw_motion_frame(const Motion& motion, Canvas& canvas, float t) {
    const raster::Path arrow = arrow_polygon_path();
    switch (motion.kind) {
    case MotionKind::Fx:
        break;
    case MotionKind::Sig:
        sig::draw_design(motion.sig, canvas, t);
        break;
    case MotionKind::Hellfire:
    case MotionKind::BlueFlame:
    case MotionKind::SoulFire:
    case MotionKind::ShadowFlame:
        draw_flames(canvas, arrow, t, flame_palette(motion.kind));
        break;
    // Not drawn yet; their families land with the noise field, moving,
    // arrow surface and symbol effects.
    case MotionKind::PlasmaAura:
    case MotionKind::MoltenLava:
    case MotionKind::Nebula:
    case MotionKind::Lightning:
    case MotionKind::Comet:
    case MotionKind::Orbit:
    case MotionKind::Ripple:
    case MotionKind::Aurora:
    case MotionKind::NeonBreath:
    case MotionKind::LiquidGold:
    case MotionKind::Chrome:
    case MotionKind::CandyStripe:
    case MotionKind::MarchingNeon:
    case MotionKind::Echo:
    case MotionKind::Wiggle:
    case MotionKind::PulseDot:
    case MotionKind::Spinner:
    case MotionKind::PrismRing:
    case MotionKind::LovePulse:
    case MotionKind::Twinkle:
        break;
    }
}

bool motion_drawn(const Motion& motion) {
    switch (motion.kind) {
    case MotionKind::Fx:
        return false;
    case MotionKind::Sig:
        return !sig::design_pending(motion.sig);
    case MotionKind::Hellfire:
    case MotionKind::BlueFlame:
    case MotionKind::SoulFire:
    case MotionKind::ShadowFlame:
        return true;
    default:
        return false;
    }
}

}  // namespace motion

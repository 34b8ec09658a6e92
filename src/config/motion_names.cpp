#include "config/motion.h"

namespace motion {
namespace {

// Display names of the built-in effects, in kind order from Hellfire.
constexpr std::array<std::string_view, builtin_effect_count> effect_names{
    "Hellfire",        // Hellfire
    "Blue Flame",      // BlueFlame
    "Soul Fire",       // SoulFire
    "Shadow Flame",    // ShadowFlame
    "Plasma Aura",     // PlasmaAura
    "Lightning",       // Lightning
    "Molten Lava",     // MoltenLava
    "Nebula",          // Nebula
    "Aurora",          // Aurora
    "Neon Breath",     // NeonBreath
    "Liquid Gold",     // LiquidGold
    "Chrome",          // Chrome
    "Candy Stripe",    // CandyStripe
    "Marching Neon",   // MarchingNeon
    "Comet",           // Comet
    "Orbit",           // Orbit
    "Echo",            // Echo
    "Wiggle",          // Wiggle
    "Ripple Click",    // Ripple
    "Pulse Dot",       // PulseDot
    "Smooth Spinner",  // Spinner
    "Prism Ring",      // PrismRing
    "Love Pulse",      // LovePulse
    "Twinkle Star",    // Twinkle
};

}  // namespace

std::string_view effect_display_name(MotionKind k) {
    switch (k) {
    case MotionKind::Fx: return "Custom effect";
    case MotionKind::Sig: return {};
    default: break;
    }
    const auto i = static_cast<std::size_t>(k) - 2;
    return i < effect_names.size() ? effect_names[i] : std::string_view{};
}

std::string_view display_name(const Motion& m) {
    if (m.kind == MotionKind::Sig) return sig::display_name(m.sig);
    return effect_display_name(m.kind);
}

}  // namespace motion

#pragma once
// Which animated design a cursor shows: a composed effect, a hand-drawn design
// or one of the built-in motion effects. The kind's position is fixed: error
// messages list the names in this order and the gallery lists the effects so.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/fx.h"
#include "config/sig_names.h"

enum class MotionKind : std::uint8_t {
    Fx, Sig, Hellfire, BlueFlame, SoulFire, ShadowFlame, PlasmaAura, Lightning,
    MoltenLava, Nebula, Aurora, NeonBreath, LiquidGold, Chrome, CandyStripe,
    MarchingNeon, Comet, Orbit, Echo, Wiggle, Ripple, PulseDot, Spinner,
    PrismRing, LovePulse, Twinkle,
};

// A small value copied freely. Only the payload of its own kind means
// anything: `fx` for Fx, `sig` (a design id 0 … 65) for Sig, nothing for the
// built-in effects.
struct Motion {
    MotionKind kind = MotionKind::Hellfire;
    Fx fx{};
    std::uint8_t sig = 0;

    static constexpr Motion effect(MotionKind k) { return Motion{k, Fx{}, 0}; }
    static constexpr Motion of_fx(Fx f) { return Motion{MotionKind::Fx, f, 0}; }
    static constexpr Motion of_sig(std::uint8_t id) { return Motion{MotionKind::Sig, Fx{}, id}; }

    constexpr bool is_builtin_effect() const {
        return kind != MotionKind::Fx && kind != MotionKind::Sig;
    }

    // Payloads that belong to another kind are ignored, so a Hellfire that
    // once held a Sig still equals a fresh Hellfire.
    constexpr bool operator==(const Motion& o) const {
        if (kind != o.kind) return false;
        if (kind == MotionKind::Fx) return fx == o.fx;
        if (kind == MotionKind::Sig) return sig == o.sig;
        return true;
    }
};

namespace motion {

inline constexpr int kind_count = 26;
inline constexpr int builtin_effect_count = 24;

// JSON names, indexed by kind.
inline constexpr std::array<std::string_view, kind_count> variant_names{
    "Fx", "Sig", "Hellfire", "BlueFlame", "SoulFire", "ShadowFlame",
    "PlasmaAura", "Lightning", "MoltenLava", "Nebula", "Aurora", "NeonBreath",
    "LiquidGold", "Chrome", "CandyStripe", "MarchingNeon", "Comet", "Orbit",
    "Echo", "Wiggle", "Ripple", "PulseDot", "Spinner", "PrismRing", "LovePulse",
    "Twinkle",
};

// The built-in effects in their fixed order (the kinds after Fx and Sig).
inline constexpr std::array<MotionKind, builtin_effect_count> builtin_effects = [] {
    std::array<MotionKind, builtin_effect_count> kinds{};
    for (int i = 0; i < builtin_effect_count; ++i) kinds[i] = static_cast<MotionKind>(i + 2);
    return kinds;
}();

// The JSON name of a kind; empty for a value outside the enum.
constexpr std::string_view variant_name(MotionKind k) {
    const auto i = static_cast<std::size_t>(k);
    return i < variant_names.size() ? variant_names[i] : std::string_view{};
}

// What the gallery and the effect picker show: "Custom effect" for Fx, the
// design's own name for Sig, the effect's name otherwise (which may differ
// from its JSON name: Ripple shows as "Ripple Click").
std::string_view display_name(const Motion& m);

// The fixed display name of a kind: "Custom effect" for Fx, empty for Sig
// (a design's name depends on its id) and for a value outside the enum.
std::string_view effect_display_name(MotionKind k);

}  // namespace motion

namespace config {
using ::Motion;
using ::MotionKind;
}  // namespace config

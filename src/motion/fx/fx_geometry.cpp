#include "motion/fx/fx_geometry.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace fx {
namespace {

struct AuraMargins {
    float left, top, right, bottom;  // design units
    std::uint32_t frames, base_ms;
};

// By FxAura; Shockwave's margins are computed from the bounds.
constexpr std::array<AuraMargins, aura_count> aura_margins{{
    {0.06f, 0.06f, 0.12f, 0.14f, 36, 45},  // None
    {0.22f, 0.6f, 0.22f, 0.12f, 36, 45},   // Flame
    {0.26f, 0.66f, 0.26f, 0.14f, 36, 45},  // Smoke
    {0.17f, 0.17f, 0.17f, 0.17f, 36, 45},  // Neon
    {0.36f, 0.36f, 0.36f, 0.36f, 24, 60},  // Lightning
    {0.24f, 0.24f, 0.24f, 0.24f, 36, 45},  // Sparkles
    {0.24f, 0.24f, 0.24f, 0.24f, 36, 45},  // Orbit
    {0.0f, 0.0f, 0.0f, 0.0f, 36, 45},      // Shockwave
    {0.17f, 0.17f, 0.17f, 0.17f, 30, 55},  // Glitch
    {0.06f, 0.06f, 0.5f, 0.5f, 36, 45},    // Trail
    {0.2f, 0.5f, 0.2f, 0.12f, 36, 45},     // Embers
    {0.2f, 0.5f, 0.2f, 0.12f, 36, 45},     // Hearts
    {0.2f, 0.3f, 0.2f, 0.2f, 36, 45},      // Snow
    {0.2f, 0.5f, 0.2f, 0.12f, 36, 45},     // Bubbles
    {0.5f, 0.36f, 0.4f, 0.14f, 36, 45},    // Wings
    {0.1f, 0.32f, 0.1f, 0.12f, 36, 45},    // Halo
    {0.36f, 0.42f, 0.36f, 0.16f, 36, 45},  // Bats
    {0.26f, 0.36f, 0.26f, 0.24f, 36, 45},  // Petals
    {0.26f, 0.36f, 0.26f, 0.24f, 36, 45},  // Leaves
    {0.2f, 0.3f, 0.2f, 0.16f, 36, 45},     // Rain
    {0.26f, 0.5f, 0.26f, 0.12f, 36, 45},   // Notes
    {0.22f, 0.34f, 0.22f, 0.2f, 36, 45},   // DataRain
    {0.3f, 0.3f, 0.3f, 0.3f, 36, 45},      // Fireflies
    {0.26f, 0.36f, 0.26f, 0.24f, 36, 45},  // Confetti
    {0.12f, 0.34f, 0.42f, 0.2f, 36, 45},   // Pixels
    {0.06f, 0.06f, 0.52f, 0.52f, 36, 45},  // RainbowTrail
    {0.3f, 0.3f, 0.3f, 0.3f, 36, 45},      // Vortex
}};

}  // namespace

motion::FrameSpec frame_spec_for_bounds(const raster::Rect& bounds, FxAura aura) {
    auto index = std::size_t(aura);
    AuraMargins m = aura_margins[index < aura_margins.size() ? index : 0];
    if (aura == FxAura::Shockwave) {
        // The rings need 0.53 round the hotspot and 0.12 beyond the form.
        m.left = std::max(bounds.left + 0.53f, 0.12f);
        m.top = std::max(bounds.top + 0.53f, 0.12f);
        m.right = std::max(0.53f - bounds.right, 0.12f);
        m.bottom = std::max(0.53f - bounds.bottom, 0.12f);
    }
    motion::FrameSpec spec;
    spec.origin = {m.left - bounds.left, m.top - bounds.top};
    spec.hotspot = spec.origin;
    spec.width = (bounds.right - bounds.left) + m.left + m.right;
    spec.height = (bounds.bottom - bounds.top) + m.top + m.bottom;
    spec.frames = m.frames;
    spec.base_ms = m.base_ms;
    return spec;
}

}  // namespace fx

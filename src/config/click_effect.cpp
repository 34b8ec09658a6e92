#include "config/click_effect.h"

namespace clickfx {
namespace {

using C = ClickEffectCategory;

struct Entry {
    std::string_view display_name;
    ClickEffectCategory category;
    std::uint16_t duration_ms;
};

// One row per kind, in kind order. Eight display names differ from the
// JSON names (shown in the comments), which the settings format fixes.
constexpr std::array<Entry, kind_count> catalogue{{
    {"Ink ripple",  C::Ripples,   560},  // InkRipple
    {"Rings",       C::Ripples,   620},  // Rings
    {"Sonar",       C::Ripples,   700},  // Sonar
    {"Shockwave",   C::Ripples,   450},  // Shockwave
    {"Halo",        C::Ripples,   600},  // Halo
    {"Pulse",       C::Ripples,   420},  // Pulse
    {"Droplet",     C::Ripples,   750},  // Droplet
    {"Double tap",  C::Ripples,   520},  // DoubleTap
    {"Ping",        C::Ripples,   800},  // Ping
    {"Burst",       C::Bursts,    380},  // Burst
    {"Starburst",   C::Bursts,    450},  // Starburst
    {"Firework",    C::Bursts,    900},  // Firework
    {"Confetti",    C::Bursts,   1000},  // Confetti
    {"Petals",      C::Bursts,    800},  // Petals
    {"Shatter",     C::Bursts,    520},  // Shatter
    {"Sparks",      C::Bursts,    420},  // Sparks
    {"Kapow",       C::Bursts,    450},  // Kapow
    {"Fountain",    C::Bursts,    900},  // Fountain
    {"Sparkle",     C::Sparkles,  600},  // Sparkle
    {"Twinkle",     C::Sparkles,  800},  // Twinkle
    {"Stardust",    C::Sparkles,  800},  // Stardust
    {"Glitter",     C::Sparkles,  700},  // Glitter
    {"Magic",       C::Sparkles,  800},  // Magic
    {"Shine",       C::Sparkles,  520},  // Shine
    {"Fairy trail", C::Sparkles,  900},  // Fairy
    {"Pop",         C::Shapes,    360},  // Pop
    {"Square",      C::Shapes,    500},  // Square
    {"Hexagon",     C::Shapes,    550},  // Hexagon
    {"Triangle",    C::Shapes,    550},  // Triangle
    {"Diamond",     C::Shapes,    500},  // Diamond
    {"Heart",       C::Shapes,    700},  // Heart
    {"Hearts",      C::Shapes,   1000},  // Hearts
    {"Star",        C::Shapes,    650},  // Star
    {"Focus",       C::Shapes,    450},  // Bracket
    {"Crosshair",   C::Shapes,    500},  // Crosshair
    {"Spinner",     C::Shapes,    700},  // Spinner
    {"Orbit",       C::Shapes,    800},  // Orbit
    {"Bubbles",     C::Nature,   1000},  // Bubbles
    {"Snow",        C::Nature,   1100},  // Snow
    {"Flame",       C::Nature,    700},  // Flame
    {"Smoke",       C::Nature,   1000},  // Smoke
    {"Leaves",      C::Nature,   1100},  // Leaves
    {"Splash",      C::Nature,    700},  // Splash
    {"Bloom",       C::Nature,    800},  // Bloom
    {"Glitch",      C::Tech,      380},  // Glitch
    {"Pixels",      C::Tech,      500},  // Pixels
    {"Radar",       C::Tech,      800},  // Radar
    {"Lightning",   C::Tech,      420},  // Lightning
    {"Scan",        C::Tech,      520},  // Scan
    {"Lock on",     C::Tech,      560},  // LockOn
    {"Music notes", C::Fun,      1000},  // Notes
    {"Paint splat", C::Fun,       650},  // Splat
    {"Boing",       C::Fun,       600},  // Boing
    {"Coin",        C::Fun,       800},  // Coin
    {"Smile",       C::Fun,       750},  // Smile
    {"Plus one",    C::Fun,       650},  // Plus
    {"Swirl",       C::Fun,       650},  // Swirl
}};

const Entry* find(ClickEffect k) {
    const auto i = static_cast<std::size_t>(k);
    return i < catalogue.size() ? &catalogue[i] : nullptr;
}

}  // namespace

int category(ClickEffect k) {
    const Entry* e = find(k);
    return e ? static_cast<int>(e->category) : -1;
}

ClickEffectCategory category_of(ClickEffect k) {
    const Entry* e = find(k);
    return e ? e->category : ClickEffectCategory::Ripples;
}

std::string_view display_name(ClickEffect k) {
    const Entry* e = find(k);
    return e ? e->display_name : std::string_view{};
}

std::uint16_t duration_ms(ClickEffect k) {
    const Entry* e = find(k);
    return e ? e->duration_ms : 0;
}

}  // namespace clickfx

#pragma once
// The click-effect kinds: the names files hold, the names people see, the
// category each is listed under and how long each plays. A kind's value is
// its position here; settings files store it by name, the renderer picks
// its drawing by value, so kinds may only be appended.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

enum class ClickEffect : std::uint8_t {
    InkRipple, Rings, Sonar, Shockwave, Halo, Pulse, Droplet, DoubleTap, Ping,
    Burst, Starburst, Firework, Confetti, Petals, Shatter, Sparks, Kapow,
    Fountain, Sparkle, Twinkle, Stardust, Glitter, Magic, Shine, Fairy, Pop,
    Square, Hexagon, Triangle, Diamond, Heart, Hearts, Star, Bracket, Crosshair,
    Spinner, Orbit, Bubbles, Snow, Flame, Smoke, Leaves, Splash, Bloom, Glitch,
    Pixels, Radar, Lightning, Scan, LockOn, Notes, Splat, Boing, Coin, Smile,
    Plus, Swirl,
};

// Kinds of one category are contiguous in kind order.
enum class ClickEffectCategory : std::uint8_t {
    Ripples, Bursts, Sparkles, Shapes, Nature, Tech, Fun,
};

namespace clickfx {

inline constexpr int kind_count = 57;
inline constexpr int category_count = 7;

// Not a kind: the overlay's shared value uses it for "click effects off".
// Never pass it to the lookups below.
inline constexpr std::uint8_t off = 255;

inline constexpr ClickEffect default_kind = ClickEffect::InkRipple;

// JSON names, indexed by kind.
inline constexpr std::array<std::string_view, kind_count> variant_names{
    "InkRipple", "Rings", "Sonar", "Shockwave", "Halo", "Pulse", "Droplet",
    "DoubleTap", "Ping", "Burst", "Starburst", "Firework", "Confetti", "Petals",
    "Shatter", "Sparks", "Kapow", "Fountain", "Sparkle", "Twinkle", "Stardust",
    "Glitter", "Magic", "Shine", "Fairy", "Pop", "Square", "Hexagon",
    "Triangle", "Diamond", "Heart", "Hearts", "Star", "Bracket", "Crosshair",
    "Spinner", "Orbit", "Bubbles", "Snow", "Flame", "Smoke", "Leaves", "Splash",
    "Bloom", "Glitch", "Pixels", "Radar", "Lightning", "Scan", "LockOn",
    "Notes", "Splat", "Boing", "Coin", "Smile", "Plus", "Swirl",
};

// Category names as the picker shows them, indexed by category.
inline constexpr std::array<std::string_view, category_count> category_names{
    "Ripples", "Bursts", "Sparkles", "Shapes", "Nature", "Tech", "Fun",
};

// Category c holds the kinds category_starts[c] up to category_starts[c + 1] − 1.
inline constexpr std::array<int, category_count + 1> category_starts{
    0, 9, 18, 25, 37, 44, 50, 57,
};

// Every kind in kind order: what the picker lists under "All".
inline constexpr std::array<ClickEffect, kind_count> all_kinds = [] {
    std::array<ClickEffect, kind_count> kinds{};
    for (int i = 0; i < kind_count; ++i) kinds[i] = static_cast<ClickEffect>(i);
    return kinds;
}();

// The JSON name of a kind; empty for a value that is no kind.
constexpr std::string_view variant_name(ClickEffect k) {
    const auto i = static_cast<std::size_t>(k);
    return i < variant_names.size() ? variant_names[i] : std::string_view{};
}

// Lookups in the catalogue. For a value that is no kind (such as `off`)
// they give -1, an empty text and 0 ms rather than reading past the table.
int category(ClickEffect k);  // 0 … 6, an index into category_names
ClickEffectCategory category_of(ClickEffect k);  // the same, typed (Ripples for no kind)
std::string_view display_name(ClickEffect k);
std::uint16_t duration_ms(ClickEffect k);

}  // namespace clickfx

namespace config {
using ::ClickEffect;
using ::ClickEffectCategory;
}  // namespace config

#pragma once
// The still shapes and the built-in pixel animations of a design. A value is
// its position here: files store the name, the renderers and the animation
// tables index by value, so variants may only be appended.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace config {

enum class Shape : std::uint8_t {
    Arrow, Pointer, Dart, Dot, Ring, Target, Crosshair, Plus, Diamond, Hexagon, Star, Heart, Bolt, Image,
};

enum class Anim : std::uint8_t {
    Rainbow, Inferno, Matrix, Shine, Glitch, Ocean, Disco, NeonPulse, Lava, Frost, Sparkle, Electric, Bubbles,
    Galaxy, Spinner, Coin, Heartbeat, Ghost, Slime, Hourglass, StarSpin, Radar, Clock, Fireball, Sword, Rocket,
};

inline constexpr std::array<std::string_view, 14> shape_names{
    "Arrow",
    "Pointer",
    "Dart",
    "Dot",
    "Ring",
    "Target",
    "Crosshair",
    "Plus",
    "Diamond",
    "Hexagon",
    "Star",
    "Heart",
    "Bolt",
    "Image",
};

inline constexpr std::array<std::string_view, 26> anim_names{
    "Rainbow",
    "Inferno",
    "Matrix",
    "Shine",
    "Glitch",
    "Ocean",
    "Disco",
    "NeonPulse",
    "Lava",
    "Frost",
    "Sparkle",
    "Electric",
    "Bubbles",
    "Galaxy",
    "Spinner",
    "Coin",
    "Heartbeat",
    "Ghost",
    "Slime",
    "Hourglass",
    "StarSpin",
    "Radar",
    "Clock",
    "Fireball",
    "Sword",
    "Rocket",
};

// The JSON name, which is also the shape's text form; empty for a value
// outside the enum.
constexpr std::string_view shape_name(Shape s) {
    auto i = static_cast<std::size_t>(s);
    return i < shape_names.size() ? shape_names[i] : std::string_view{};
}

constexpr std::string_view anim_name(Anim a) {
    auto i = static_cast<std::size_t>(a);
    return i < anim_names.size() ? anim_names[i] : std::string_view{};
}

}  // namespace config

#pragma once
// The six parts of a composed effect and their names. A part's value is its
// position in the enum: files and the preset table depend on that order, so
// new variants may only be appended.
//
// Sections: part enums, the Fx record, JSON names, labels.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// ---- part enums -------------------------------------------------------------
// Variants are spelled as files write them.

// The silhouette.
enum class FxForm : std::uint8_t {
    Arrow, Wedge, Dart, Hand, Blade, Kunai, Fang, Wand, Crystal, Leaf,
    Crosshair, Orb, Star, Heart, Moon, Ghost, Cat, Paw,
};

// How the inside of the form is painted.
enum class FxFill : std::uint8_t {
    Hollow, Ink, Gradient, Glass, Chrome, Pearl, Swirl, Veins, Galaxy, Plasma,
    Holo, Rainbow, Circuit, Marble, Stripes, Camo, Water, Pixel,
};

// What surrounds the form.
enum class FxAura : std::uint8_t {
    None, Flame, Smoke, Neon, Lightning, Sparkles, Orbit, Shockwave, Glitch,
    Trail, Embers, Hearts, Snow, Bubbles, Wings, Halo, Bats, Petals, Leaves,
    Rain, Notes, DataRain, Fireflies, Confetti, Pixels, RainbowTrail, Vortex,
};

// A small mark drawn on the form.
enum class FxEmblem : std::uint8_t {
    None, Eye, Face, Sigil, Core, Sparkle, Heart, Gem, Crescent, Flower, Bolt,
};

// The outline.
enum class FxEdge : std::uint8_t {
    Clean, Thin, Bold, Neon, Marching,
};

// The colour palette.
enum class FxTint : std::uint8_t {
    Inferno, Crimson, Void, Frost, Toxic, Gold, Ocean, Sakura, Sunset, Cyber,
    Ghost, Shadow, Emerald, Royal, Candy, Prism, Halloween, Holly, Pastel,
    Coral, Bronze, Matrix, Vaporwave, Lemon, Midnight, RoseGold, Forest,
    Academia, Y2k, Ultraviolet, Ivory,
};

// ---- the Fx record ----------------------------------------------------------
// Default value: every part at variant 0 (Arrow, Hollow, no aura, no emblem,
// clean edge, Inferno).
struct Fx {
    FxForm form{};
    FxFill fill{};
    FxAura aura{};
    FxEmblem emblem{};
    FxEdge edge{};
    FxTint tint{};

    bool operator==(const Fx&) const = default;
};

namespace fx {

inline constexpr int form_count = 18;
inline constexpr int fill_count = 18;
inline constexpr int aura_count = 27;
inline constexpr int emblem_count = 11;
inline constexpr int edge_count = 5;
inline constexpr int tint_count = 31;

// ---- JSON names ---------------------------------------------------------------
// Indexed by the part value.

inline constexpr std::array<std::string_view, form_count> form_names{
    "Arrow", "Wedge", "Dart", "Hand", "Blade", "Kunai", "Fang", "Wand",
    "Crystal", "Leaf", "Crosshair", "Orb", "Star", "Heart", "Moon", "Ghost",
    "Cat", "Paw"
};

inline constexpr std::array<std::string_view, fill_count> fill_names{
    "Hollow", "Ink", "Gradient", "Glass", "Chrome", "Pearl", "Swirl", "Veins",
    "Galaxy", "Plasma", "Holo", "Rainbow", "Circuit", "Marble", "Stripes",
    "Camo", "Water", "Pixel"
};

inline constexpr std::array<std::string_view, aura_count> aura_names{
    "None", "Flame", "Smoke", "Neon", "Lightning", "Sparkles", "Orbit",
    "Shockwave", "Glitch", "Trail", "Embers", "Hearts", "Snow", "Bubbles",
    "Wings", "Halo", "Bats", "Petals", "Leaves", "Rain", "Notes", "DataRain",
    "Fireflies", "Confetti", "Pixels", "RainbowTrail", "Vortex"
};

inline constexpr std::array<std::string_view, emblem_count> emblem_names{
    "None", "Eye", "Face", "Sigil", "Core", "Sparkle", "Heart", "Gem",
    "Crescent", "Flower", "Bolt"
};

inline constexpr std::array<std::string_view, edge_count> edge_names{
    "Clean", "Thin", "Bold", "Neon", "Marching"
};

inline constexpr std::array<std::string_view, tint_count> tint_names{
    "Inferno", "Crimson", "Void", "Frost", "Toxic", "Gold", "Ocean", "Sakura",
    "Sunset", "Cyber", "Ghost", "Shadow", "Emerald", "Royal", "Candy", "Prism",
    "Halloween", "Holly", "Pastel", "Coral", "Bronze", "Matrix", "Vaporwave",
    "Lemon", "Midnight", "RoseGold", "Forest", "Academia", "Y2k", "Ultraviolet",
    "Ivory"
};

namespace detail {
template <class Enum, std::size_t N>
constexpr std::string_view entry(const std::array<std::string_view, N>& table, Enum v) {
    const auto i = static_cast<std::size_t>(v);
    return i < N ? table[i] : std::string_view{};
}
}  // namespace detail

// The JSON name of a part value; empty for a value outside its enum.
constexpr std::string_view name(FxForm v) { return detail::entry(form_names, v); }
constexpr std::string_view name(FxFill v) { return detail::entry(fill_names, v); }
constexpr std::string_view name(FxAura v) { return detail::entry(aura_names, v); }
constexpr std::string_view name(FxEmblem v) { return detail::entry(emblem_names, v); }
constexpr std::string_view name(FxEdge v) { return detail::entry(edge_names, v); }
constexpr std::string_view name(FxTint v) { return detail::entry(tint_names, v); }

// ---- labels -----------------------------------------------------------------
// What the effect studio shows; never written to a file. Empty for a value
// outside its enum.
std::string_view label(FxForm v);
std::string_view label(FxFill v);
std::string_view label(FxAura v);
std::string_view label(FxEmblem v);
std::string_view label(FxEdge v);
std::string_view label(FxTint v);

}  // namespace fx

namespace config {
using ::Fx;
using ::FxAura;
using ::FxEdge;
using ::FxEmblem;
using ::FxFill;
using ::FxForm;
using ::FxTint;
}  // namespace config

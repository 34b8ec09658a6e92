#pragma once
// The named groups of the library. Shown by name, never written to a file;
// the library page's filter holds a collection's index (0 … 31) or 255 for
// all of them.

#include <array>
#include <cstdint>
#include <string_view>

#include "motion/fx/presets.h"

namespace library {

enum class Collection : std::uint8_t {
    MyCursors, Signature, Samurai, PitLane, Cathedral, SushiCounter, Kintsugi,
    PoolHall, RetroDesktop, TechLab, Fire, Dark, Anime, Gaming, Cosmic, Magic,
    Elements, Tech, Cute, Animals, Seasonal, Aesthetic, Retro, Weapons, Smooth,
    Pixel, Classic, Neon, Colorful, Minimal, Fun, BigClear,
};

inline constexpr int collection_count = 32;

// Indexed by collection.
inline constexpr std::array<std::string_view, collection_count> collection_names{
    "My cursors", "Signature", "Samurai", "Pit Lane", "Cathedral",
    "Sushi Counter", "Kintsugi", "Pool Hall", "Retro Desktop", "Tech Lab",
    "Fire", "Dark", "Anime", "Gaming", "Cosmic", "Magic", "Elements", "Tech",
    "Cute", "Animals", "Seasonal", "Aesthetic", "Retro", "Weapons", "Smooth",
    "Pixel", "Classic", "Neon", "Colorful", "Minimal", "Fun", "Big & Clear",
};

// The shown name; empty for a value outside the enum.
constexpr std::string_view collection_name(Collection c) {
    const auto i = static_cast<std::size_t>(c);
    return i < collection_names.size() ? collection_names[i] : std::string_view{};
}

// The collection that holds the effect presets of a category (0 … 15).
inline constexpr std::array<Collection, fx::category_count> collection_of_category{
    Collection::Fire,     Collection::Dark,  Collection::Cosmic,  Collection::Elements,
    Collection::Tech,     Collection::Neon,  Collection::Cute,    Collection::Weapons,
    Collection::Anime,    Collection::Gaming, Collection::Magic,  Collection::Animals,
    Collection::Seasonal, Collection::Aesthetic, Collection::Retro, Collection::BigClear,
};

// The collection that holds hand-drawn design `id`; callers pass 0 … 65.
Collection collection_of_design(int id);

}  // namespace library

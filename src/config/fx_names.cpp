/*
 * Gives each part value the text the effect studio shows, from one private table per part enum
 * indexed by the value. Each label() overload hands its table to detail::entry, so a value past
 * the table's end yields an empty view rather than a read out of bounds. The tables are sized by
 * the fx counts and must list the variants in enum order. A label may differ from the JSON name;
 * only the JSON names go into files.
 */
#include "config/fx.h"

namespace fx {
namespace {

// Display labels, one row per variant in value order. Most equal the JSON
// name; the ones that differ are the studio's friendlier words.
constexpr std::array<std::string_view, form_count> form_labels{
    "Arrow",
    "Wedge",
    "Dart",
    "Hand",
    "Blade",
    "Kunai",
    "Fang",
    "Wand",
    "Crystal",
    "Leaf",
    "Crosshair",
    "Orb",
    "Star",
    "Heart",
    "Moon",
    "Ghost",
    "Cat",
    "Paw",
};

// Swirl and Veins show as "Vortex" and "Molten"; the rest match their JSON names.
constexpr std::array<std::string_view, fill_count> fill_labels{
    "Hollow",
    "Ink",
    "Gradient",
    "Glass",
    "Chrome",
    "Pearl",
    "Vortex",
    "Molten",
    "Galaxy",
    "Plasma",
    "Holo",
    "Rainbow",
    "Circuit",
    "Marble",
    "Stripes",
    "Camo",
    "Water",
    "Pixel",
};

// Several auras carry longer words, such as Smoke as "Dark smoke" and Notes as "Music".
constexpr std::array<std::string_view, aura_count> aura_labels{
    "None",
    "Flames",
    "Dark smoke",
    "Neon halo",
    "Lightning",
    "Sparkles",
    "Orbiters",
    "Shockwave",
    "Glitch",
    "Comet trail",
    "Embers",
    "Hearts",
    "Snow",
    "Bubbles",
    "Wings",
    "Halo",
    "Bats",
    "Petals",
    "Leaves",
    "Rain",
    "Music",
    "Data rain",
    "Fireflies",
    "Confetti",
    "Pixel dust",
    "Rainbow trail",
    "Vortex",
};

// Face shows as "Cute face", Sparkle as "Star" and Crescent as "Moon".
constexpr std::array<std::string_view, emblem_count> emblem_labels{
    "None",
    "Eye",
    "Cute face",
    "Sigil",
    "Core",
    "Star",
    "Heart",
    "Gem",
    "Moon",
    "Flower",
    "Bolt",
};

// FxEdge::Clean is shown as "None".
constexpr std::array<std::string_view, edge_count> edge_labels{
    "None",
    "Thin",
    "Bold",
    "Neon",
    "Marching",
};

// Only RoseGold and Y2k differ from their JSON names, as "Rose Gold" and "Y2K".
constexpr std::array<std::string_view, tint_count> tint_labels{
    "Inferno",
    "Crimson",
    "Void",
    "Frost",
    "Toxic",
    "Gold",
    "Ocean",
    "Sakura",
    "Sunset",
    "Cyber",
    "Ghost",
    "Shadow",
    "Emerald",
    "Royal",
    "Candy",
    "Prism",
    "Halloween",
    "Holly",
    "Pastel",
    "Coral",
    "Bronze",
    "Matrix",
    "Vaporwave",
    "Lemon",
    "Midnight",
    "Rose Gold",
    "Forest",
    "Academia",
    "Y2K",
    "Ultraviolet",
    "Ivory",
};

}  // namespace

std::string_view label(FxForm v) { return detail::entry(form_labels, v); }
std::string_view label(FxFill v) { return detail::entry(fill_labels, v); }
std::string_view label(FxAura v) { return detail::entry(aura_labels, v); }
std::string_view label(FxEmblem v) { return detail::entry(emblem_labels, v); }
std::string_view label(FxEdge v) { return detail::entry(edge_labels, v); }
std::string_view label(FxTint v) { return detail::entry(tint_labels, v); }

}  // namespace fx

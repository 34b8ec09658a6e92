#pragma once
// The hand-drawn designs by id: the name files hold, the name people see and
// the gallery collection each belongs to. The id is the position in these
// tables and is what a saved design stores, so ids never move.

#include <array>
#include <cstddef>
#include <string_view>

namespace sig {

inline constexpr int design_count = 66;

// JSON names, indexed by design id.
inline constexpr std::array<std::string_view, design_count> json_names{
    "Glass",              // 0
    "Iris",               // 1
    "Jelly",              // 2
    "Midnight",           // 3
    "Pencil",             // 4
    "Wand",               // 5
    "Sword",              // 6
    "PaperPlane",         // 7
    "Rocket",             // 8
    "IceCream",           // 9
    "Kitty",              // 10
    "Ghosty",             // 11
    "Strawberry",         // 12
    "Boba",               // 13
    "Pizza",              // 14
    "Katana",             // 15
    "Comet",              // 16
    "Quill",              // 17
    "Crystal",            // 18
    "Gold",               // 19
    "Blade",              // 20
    "RedLacquer",         // 21
    "WarFan",             // 22
    "Sashimono",          // 23
    "Inkstroke",          // 24
    "Tsuba",              // 25
    "Bamboo",             // 26
    "Moonsteel",          // 27
    "Carbon",             // 28
    "Checkered",          // 29
    "Curb",               // 30
    "StainedGlass",       // 31
    "IvoryArch",          // 32
    "IronSpire",          // 33
    "Onigiri",            // 34
    "Nigiri",             // 35
    "Chopsticks",         // 36
    "KintsugiBlack",      // 37
    "KintsugiJade",       // 38
    "KintsugiPorcelain",  // 39
    "Rack",               // 40
    "Cue",                // 41
    "Felt",               // 42
    "Beige",              // 43
    "Floppy",             // 44
    "Teal",               // 45
    "CathodeRay",         // 46
    "FloppyArrow",        // 47
    "DialUp",             // 48
    "Motherboard",        // 49
    "FiberOptic",         // 50
    "EInk",               // 51
    "DotMatrix",          // 52
    "Nixie",              // 53
    "VacuumTube",         // 54
    "SolarArray",         // 55
    "LiquidCooling",      // 56
    "QuantumChip",        // 57
    "RadarScope",         // 58
    "Maglev",             // 59
    "SpaceBlanket",       // 60
    "Thermal",            // 61
    "Terminal",           // 62
    "Minidisc",           // 63
    "MechSwitch",         // 64
    "LaserPrism",         // 65
};

// Display name of a design; empty for an id outside 0 … 65.
std::string_view display_name(int id);

// The collections that hold hand-drawn designs, in gallery order. Each holds
// a contiguous run of ids: collection c spans ids collection_starts[c] up to
// collection_starts[c + 1] − 1.
inline constexpr int collection_count = 9;
inline constexpr std::array<std::string_view, collection_count> collection_names{
    "Signature",
    "Samurai",
    "Pit Lane",
    "Cathedral",
    "Sushi Counter",
    "Kintsugi",
    "Pool Hall",
    "Retro Desktop",
    "Tech Lab",
};
inline constexpr std::array<int, collection_count + 1> collection_starts{
    0, 20, 28, 31, 34, 37, 40, 43, 46, 66,
};

// Index into collection_names of the collection holding design `id`; -1 for
// an id outside 0 … 65.
constexpr int collection_of(int id) {
    if (id < 0 || id >= design_count) return -1;
    int c = 0;
    while (id >= collection_starts[c + 1]) ++c;
    return c;
}

// Name of the collection holding design `id`; empty for an id outside 0 … 65.
constexpr std::string_view collection_name(int id) {
    const int c = collection_of(id);
    return c < 0 ? std::string_view{} : collection_names[c];
}

}  // namespace sig

/*
 * Gives each design id the name people see, read from a constant table of exactly design_count
 * entries kept in id order, so each position must match the same position in json_names in
 * sig_names.h. The two tables can differ: id 3 is stored as "Midnight" but shown as "Midnight
 * Run". Adding a design means appending to both tables and moving the last collection start, never
 * inserting, since saved designs store the id.
 */
#include "config/sig_names.h"

namespace sig {
namespace {

// Display names, indexed by design id. Note the two swords: id 15 ("Katana"
// in files) shows as "Sakura Katana", id 20 ("Blade" in files) as "Katana".
constexpr std::array<std::string_view, design_count> display_names{
    "Frosted Glass",       // 0
    "Iridescent",          // 1
    "Jelly",               // 2
    "Midnight Run",        // 3
    "Pencil",              // 4
    "Magic Wand",          // 5
    "Knight's Sword",      // 6
    "Paper Plane",         // 7
    "Rocket",              // 8
    "Ice Cream",           // 9
    "Kitty",               // 10
    "Ghosty",              // 11
    "Strawberry",          // 12
    "Boba Tea",            // 13
    "Pizza Slice",         // 14
    "Sakura Katana",       // 15
    "Comet",               // 16
    "Ink Quill",           // 17
    "Crystal",             // 18
    "Solid Gold",          // 19
    "Katana",              // 20
    "Red Lacquer",         // 21
    "War Fan",             // 22
    "Sashimono",           // 23
    "Inkstroke",           // 24
    "Tsuba",               // 25
    "Bamboo",              // 26
    "Moonsteel",           // 27
    "Carbon Stripe",       // 28
    "Checkered Flag",      // 29
    "Track Curb",          // 30
    "Stained Glass",       // 31
    "Ivory Arch",          // 32
    "Iron Spire",          // 33
    "Onigiri",             // 34
    "Salmon Nigiri",       // 35
    "Chopsticks",          // 36
    "Black Kintsugi",      // 37
    "Jade Kintsugi",       // 38
    "Porcelain Kintsugi",  // 39
    "Triangle Rack",       // 40
    "Chalked Cue",         // 41
    "Felt Arrow",          // 42
    "Beige Plastic",       // 43
    "Floppy Disk",         // 44
    "Translucent Teal",    // 45
    "Cathode Ray",         // 46
    "Floppy Arrow",        // 47
    "Dial Up",             // 48
    "Motherboard",         // 49
    "Fiber Optic",         // 50
    "E-Ink",               // 51
    "Dot Matrix",          // 52
    "Nixie Tube",          // 53
    "Vacuum Tube",         // 54
    "Solar Array",         // 55
    "Liquid Cooling",      // 56
    "Quantum Chip",        // 57
    "Radar Scope",         // 58
    "Maglev",              // 59
    "Space Blanket",       // 60
    "Thermal Vision",      // 61
    "Terminal",            // 62
    "Minidisc",            // 63
    "Mechanical Switch",   // 64
    "Laser Prism",         // 65
};

}  // namespace

// Looks the name up by position; the view points into the constant table, so it stays valid for
// the whole run.
std::string_view display_name(int id) {
    // The sign is checked before the cast below: a negative id such as -1 would otherwise wrap to
    // a huge index. An id of 66 or more also gives the empty view.
    if (id < 0 || id >= design_count) return {};
    // Only ids 0 through 65 reach here, so the index is always inside the table.
    return display_names[static_cast<std::size_t>(id)];
}

}  // namespace sig

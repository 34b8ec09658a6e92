/*
 * Holds one row per built-in animation, the fourteen arrow kinds first and the twelve emblems
 * after, each with grid size, frame count, base frame time, hotspot, pipeline flags and drawing
 * routine. builtin_kind finds a row by the enum's numeric value alone and never reads the row's
 * anim field, so every row must sit at the position equal to its Anim value. No arrow row asks the
 * pipeline for an outline, and each arrow hotspot is one that tip() accepts. Sword and Rocket also
 * use (1, 1), where both routines paint their first pixel, so they click at the corner too.
 */
#include "anim/builtin_table.h"

#include "anim/arrow_drawings.h"
#include "anim/emblem_drawings.h"

namespace anim {

using config::Anim;

// clang-format off
const std::array<BuiltinKind, 26> builtin_kinds{{
    // anim              display name       w   h   frames ms  hotspot outline shadow  routine
    {Anim::Rainbow,     "Rainbow Arrow",   14, 20, 24,  55,  1, 1,  false,  true,   draw_rainbow},
    {Anim::Inferno,     "Inferno",         14, 20, 16,  70,  1, 1,  false,  true,   draw_inferno},
    {Anim::Matrix,      "Code Rain",       14, 20, 17,  75,  1, 1,  false,  true,   draw_matrix},
    {Anim::Shine,       "Golden Shine",    14, 20, 24,  55,  1, 1,  false,  true,   draw_shine},
    {Anim::Glitch,      "Glitch",          16, 20, 16,  80,  2, 1,  false,  false,  draw_glitch},
    {Anim::Ocean,       "Ocean Wave",      14, 20, 16,  80,  1, 1,  false,  true,   draw_ocean},
    {Anim::Disco,       "Disco",           14, 20,  8, 120,  1, 1,  false,  true,   draw_disco},
    {Anim::NeonPulse,   "Neon Pulse",      16, 22, 16,  60,  2, 2,  false,  false,  draw_neon_pulse},
    {Anim::Lava,        "Lava Lamp",       14, 20, 20,  80,  1, 1,  false,  true,   draw_lava},
    {Anim::Frost,       "Frostbite",       18, 21, 21,  80,  1, 1,  false,  true,   draw_frost},
    {Anim::Sparkle,     "Sparkle",         21, 22, 20,  70,  1, 1,  false,  true,   draw_sparkle},
    {Anim::Electric,    "Electric",        18, 22, 12,  60,  2, 2,  false,  false,  draw_electric},
    {Anim::Bubbles,     "Bubbles",         14, 20, 17,  90,  1, 1,  false,  true,   draw_bubbles},
    {Anim::Galaxy,      "Galaxy",          14, 20, 16,  90,  1, 1,  false,  true,   draw_galaxy},
    {Anim::Spinner,     "Spinner",         17, 17,  8,  80,  8, 8,  true,   true,   draw_spinner},
    {Anim::Coin,        "Spinning Coin",   16, 18, 12,  70,  7, 8,  true,   true,   draw_coin},
    {Anim::Heartbeat,   "Heartbeat",       12, 11, 16,  60,  5, 5,  true,   true,   draw_heartbeat},
    {Anim::Ghost,       "Spooky Ghost",    15, 17, 16,  90,  7, 2,  true,   true,   draw_ghost},
    {Anim::Slime,       "Slime",           17, 14, 12,  80,  8, 7,  true,   true,   draw_slime},
    {Anim::Hourglass,   "Hourglass",       13, 17, 20, 100,  6, 8,  true,   true,   draw_hourglass},
    {Anim::StarSpin,    "Star Spin",       18, 18, 12,  60,  9, 9,  true,   true,   draw_star_spin},
    {Anim::Radar,       "Radar",           18, 18, 24,  50,  9, 9,  true,   false,  draw_radar},
    {Anim::Clock,       "Tick Tock",       16, 16, 12, 100,  8, 8,  true,   true,   draw_clock},
    {Anim::Fireball,    "Fireball",        18, 18, 10,  60,  5, 5,  false,  false,  draw_fireball},
    {Anim::Sword,       "Sword Shine",     18, 18, 18,  55,  1, 1,  true,   true,   draw_sword},
    {Anim::Rocket,      "Pixel Rocket",    19, 19,  8,  60,  1, 1,  true,   false,  draw_rocket},
}};
// clang-format on

const BuiltinKind& builtin_kind(config::Anim kind) {
    // Any value of 26 or more falls back to Rainbow's row instead of reading past the array.
    const auto i = static_cast<std::size_t>(kind);
    return i < builtin_kinds.size() ? builtin_kinds[i] : builtin_kinds[0];
}

}  // namespace anim

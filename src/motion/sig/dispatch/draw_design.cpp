/*
 * Looks up a design's drawing function by its id and calls it. The ids from the three families
 * (sig, packs and tech) are merged into one constexpr table of plain function pointers, so a
 * lookup is a single array index with no branching on family. The table's position must match the
 * id used everywhere else. Adding a design means adding its entry at the next index. Entries past
 * design_count make the std::array initializer fail to compile.
 */
#include <array>

#include "config/sig_names.h"
#include "motion/sig/designs.h"
#include "motion/sig/dispatch/draw_design.h"
#include "motion/packs/designs.h"
#include "motion/tech/designs.h"

namespace sig {

namespace {

using DrawDesign = void (*)(motion::Canvas&, float);

// Indexed by design id: the order of sig::json_names.
constexpr std::array<DrawDesign, design_count> drawings{
    sig::draw_glass,                    // 0
    sig::draw_iris,                     // 1
    sig::draw_jelly,                    // 2
    sig::draw_midnight,                 // 3
    sig::draw_pencil,                   // 4
    sig::draw_wand,                     // 5
    sig::draw_sword,                    // 6
    sig::draw_paper_plane,              // 7
    sig::draw_rocket,                   // 8
    sig::draw_ice_cream,                // 9
    sig::draw_kitty,                    // 10
    sig::draw_ghosty,                   // 11
    sig::draw_strawberry,               // 12
    sig::draw_boba,                     // 13
    sig::draw_pizza,                    // 14
    sig::draw_katana,                   // 15
    sig::draw_comet,                    // 16
    sig::draw_quill,                    // 17
    sig::draw_crystal,                  // 18
    sig::draw_gold,                     // 19
    sig::draw_blade,                    // 20
    sig::draw_red_lacquer,              // 21
    sig::draw_war_fan,                  // 22
    sig::draw_sashimono,                // 23
    sig::draw_inkstroke,                // 24
    sig::draw_tsuba,                    // 25
    sig::draw_bamboo,                   // 26
    sig::draw_moonsteel,                // 27
    packs::draw_carbon,                 // 28
    packs::draw_checkered,              // 29
    packs::draw_curb,                   // 30
    packs::draw_stained_glass,          // 31
    packs::draw_ivory_arch,             // 32
    packs::draw_iron_spire,             // 33
    packs::draw_onigiri,                // 34
    packs::draw_nigiri,                 // 35
    packs::draw_chopsticks,             // 36
    packs::draw_kintsugi_black,         // 37
    packs::draw_kintsugi_jade,          // 38
    packs::draw_kintsugi_porcelain,     // 39
    packs::draw_rack,                   // 40
    packs::draw_cue,                    // 41
    packs::draw_felt,                   // 42
    packs::draw_beige,                  // 43
    packs::draw_floppy,                 // 44
    packs::draw_teal,                   // 45
    tech::draw_cathode_ray,             // 46
    tech::draw_floppy_arrow,            // 47
    tech::draw_dial_up,                 // 48
    tech::draw_motherboard,             // 49
    tech::draw_fiber_optic,             // 50
    tech::draw_e_ink,                   // 51
    tech::draw_dot_matrix,              // 52
    tech::draw_nixie,                   // 53
    tech::draw_vacuum_tube,             // 54
    tech::draw_solar_array,             // 55
    tech::draw_liquid_cooling,          // 56
    tech::draw_quantum_chip,            // 57
    tech::draw_radar_scope,             // 58
    tech::draw_maglev,                  // 59
    tech::draw_space_blanket,           // 60
    tech::draw_thermal,                 // 61
    tech::draw_terminal,                // 62
    tech::draw_minidisc,                // 63
    tech::draw_mech_switch,             // 64
    tech::draw_laser_prism,             // 65
};

}  // namespace

// Passes t through unchanged. Any wrapping of the phase into 0 ... 1 is left to the drawing
// function itself.
void draw_design(std::uint8_t id, motion::Canvas& canvas, float t) {
    // The id is a uint8_t, so values up to 255 can arrive. Comparing against drawings.size()
    // rather than a fixed number keeps the guard right as the table grows. With the 66 entries
    // listed, id 65 calls tech::draw_laser_prism and id 66 falls through and draws nothing.
    if (id < drawings.size()) drawings[id](canvas, t);
}

}  // namespace sig

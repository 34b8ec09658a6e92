// TEMPORARY stand-ins for the hand-drawn designs whose own drawings have not
// landed yet. Each draws the plain arrow silhouette so that every id reaches
// a drawing function; design_pending() tells the renderer to refuse these
// ids, so a stand-in is never installed or shown as a finished thumbnail.
// When a design lands: delete its body here, drop its id from pending_ids
// and put its drawing in the design family's own file.

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "motion/pen.h"
#include "motion/sig/arrow.h"
#include "motion/sig/designs.h"
#include "motion/sig/pack_designs.h"

namespace {

// The ids whose drawing is still the stand-in below.
constexpr std::uint8_t pending_ids[] = {
    46, // CathodeRay
    47, // FloppyArrow
    48, // DialUp
    49, // Motherboard
    50, // FiberOptic
    51, // EInk
    52, // DotMatrix
    53, // Nixie
    54, // VacuumTube
    55, // SolarArray
    56, // LiquidCooling
    57, // QuantumChip
    58, // RadarScope
    59, // Maglev
    60, // SpaceBlanket
    61, // Thermal
    62, // Terminal
    63, // Minidisc
    64, // MechSwitch
    65, // LaserPrism
};

// A grey arrow with a dark outline: plainly not a finished design.
void draw_stand_in(motion::Canvas& canvas) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();
    pen.fill(arrow, 0xFFB4B4B4u);
    pen.stroke(arrow, 0xFF323232u, 0.05f);
}

}  // namespace

namespace sig {

bool design_pending(std::uint8_t id) {
    return std::ranges::find(pending_ids, id) != std::end(pending_ids);
}


}  // namespace sig

namespace packs {


}  // namespace packs

namespace tech {

void draw_cathode_ray(motion::Canvas& canvas, float) { draw_stand_in(canvas); }
void draw_floppy_arrow(motion::Canvas& canvas, float) { draw_stand_in(canvas); }
void draw_dial_up(motion::Canvas& canvas, float) { draw_stand_in(canvas); }
void draw_motherboard(motion::Canvas& canvas, float) { draw_stand_in(canvas); }
void draw_fiber_optic(motion::Canvas& canvas, float) { draw_stand_in(canvas); }
void draw_e_ink(motion::Canvas& canvas, float) { draw_stand_in(canvas); }
void draw_dot_matrix(motion::Canvas& canvas, float) { draw_stand_in(canvas); }
void draw_nixie(motion::Canvas& canvas, float) { draw_stand_in(canvas); }
void draw_vacuum_tube(motion::Canvas& canvas, float) { draw_stand_in(canvas); }
void draw_solar_array(motion::Canvas& canvas, float) { draw_stand_in(canvas); }
void draw_liquid_cooling(motion::Canvas& canvas, float) { draw_stand_in(canvas); }
void draw_quantum_chip(motion::Canvas& canvas, float) { draw_stand_in(canvas); }
void draw_radar_scope(motion::Canvas& canvas, float) { draw_stand_in(canvas); }
void draw_maglev(motion::Canvas& canvas, float) { draw_stand_in(canvas); }
void draw_space_blanket(motion::Canvas& canvas, float) { draw_stand_in(canvas); }
void draw_thermal(motion::Canvas& canvas, float) { draw_stand_in(canvas); }
void draw_terminal(motion::Canvas& canvas, float) { draw_stand_in(canvas); }
void draw_minidisc(motion::Canvas& canvas, float) { draw_stand_in(canvas); }
void draw_mech_switch(motion::Canvas& canvas, float) { draw_stand_in(canvas); }
void draw_laser_prism(motion::Canvas& canvas, float) { draw_stand_in(canvas); }

}  // namespace tech

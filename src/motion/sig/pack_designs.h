/*
 * Declares the drawing functions for Sig ids 28 to 65. Namespace packs holds ids 28 to 45 and
 * namespace tech holds ids 46 to 65. Each function takes the canvas and the loop phase t, and the
 * number after each declaration is its id. The file holds only declarations, so a dispatcher can
 * map every id in this range to a function here.
 */
#pragma once
// The designs of the themed collections, Sig ids 28 ... 65, drawn under the
// same contract as those of motion/sig/designs.h. Declared here so that the
// dispatcher reaches every id.

#include "motion/canvas.h"

// Pit Lane, Cathedral, Sushi Counter, Kintsugi, Pool Hall and Retro Desktop.
namespace packs {

// Ids run one by one from 28 to 45 in declaration order. Nothing here ties a function to one of
// the six collections named above, so the id comment is the only mapping shown.
void draw_carbon(motion::Canvas& canvas, float t);  // 28
void draw_checkered(motion::Canvas& canvas, float t);  // 29
void draw_curb(motion::Canvas& canvas, float t);  // 30
void draw_stained_glass(motion::Canvas& canvas, float t);  // 31
void draw_ivory_arch(motion::Canvas& canvas, float t);  // 32
void draw_iron_spire(motion::Canvas& canvas, float t);  // 33
void draw_onigiri(motion::Canvas& canvas, float t);  // 34
void draw_nigiri(motion::Canvas& canvas, float t);  // 35
void draw_chopsticks(motion::Canvas& canvas, float t);  // 36
void draw_kintsugi_black(motion::Canvas& canvas, float t);  // 37
void draw_kintsugi_jade(motion::Canvas& canvas, float t);  // 38
void draw_kintsugi_porcelain(motion::Canvas& canvas, float t);  // 39
void draw_rack(motion::Canvas& canvas, float t);  // 40
void draw_cue(motion::Canvas& canvas, float t);  // 41
void draw_felt(motion::Canvas& canvas, float t);  // 42
void draw_beige(motion::Canvas& canvas, float t);  // 43
void draw_floppy(motion::Canvas& canvas, float t);  // 44
void draw_teal(motion::Canvas& canvas, float t);  // 45

}  // namespace packs

// Tech Lab.
namespace tech {

// Ids continue from 46 to 65 in declaration order, with no gap after the packs block.
// draw_floppy_arrow (47) is a separate function from packs::draw_floppy (44).
void draw_cathode_ray(motion::Canvas& canvas, float t);  // 46
void draw_floppy_arrow(motion::Canvas& canvas, float t);  // 47
void draw_dial_up(motion::Canvas& canvas, float t);  // 48
void draw_motherboard(motion::Canvas& canvas, float t);  // 49
void draw_fiber_optic(motion::Canvas& canvas, float t);  // 50
void draw_e_ink(motion::Canvas& canvas, float t);  // 51
void draw_dot_matrix(motion::Canvas& canvas, float t);  // 52
void draw_nixie(motion::Canvas& canvas, float t);  // 53
void draw_vacuum_tube(motion::Canvas& canvas, float t);  // 54
void draw_solar_array(motion::Canvas& canvas, float t);  // 55
void draw_liquid_cooling(motion::Canvas& canvas, float t);  // 56
void draw_quantum_chip(motion::Canvas& canvas, float t);  // 57
void draw_radar_scope(motion::Canvas& canvas, float t);  // 58
void draw_maglev(motion::Canvas& canvas, float t);  // 59
void draw_space_blanket(motion::Canvas& canvas, float t);  // 60
void draw_thermal(motion::Canvas& canvas, float t);  // 61
void draw_terminal(motion::Canvas& canvas, float t);  // 62
void draw_minidisc(motion::Canvas& canvas, float t);  // 63
void draw_mech_switch(motion::Canvas& canvas, float t);  // 64
void draw_laser_prism(motion::Canvas& canvas, float t);  // 65

}  // namespace tech

/*
 * Declares the twenty Tech Lab draw functions. Each one paints a single design onto the given
 * canvas at loop phase t, with nothing returned.
 */
#pragma once
// The designs of the Tech Lab collection, Sig ids 46 ... 65, drawn under the
// same contract as those of motion/sig/designs.h.

#include "motion/canvas.h"

namespace tech {

// The trailing number on each declaration is its Sig id. The ids rise by one in declaration order
// from 46 here, so the twentieth entry, draw_laser_prism, is 65. A new design slotted in the
// middle would shift every id after it.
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

#pragma once
// The Signature and Samurai designs: one drawing function per design,
// reached by id through sig::draw_design (motion/sig/dispatch). Every
// drawing function draws one frame at phase t
// (0 <= t < 1, looping at 1) in design units (hotspot at (0, 0), x right,
// y down) through a Pen of its own onto a transparent canvas, only adding to
// it; it keeps no state between calls, so frames may be drawn in any order
// on any thread. Frame geometry per id is in motion/frame_spec.h.

#include <cstdint>

#include "motion/canvas.h"

namespace sig {

// The Signature collection, ids 0 ... 19, and the Samurai collection, 20 ... 27.
void draw_glass(motion::Canvas& canvas, float t);  // 0
void draw_iris(motion::Canvas& canvas, float t);  // 1
void draw_jelly(motion::Canvas& canvas, float t);  // 2
void draw_midnight(motion::Canvas& canvas, float t);  // 3
void draw_pencil(motion::Canvas& canvas, float t);  // 4
void draw_wand(motion::Canvas& canvas, float t);  // 5
void draw_sword(motion::Canvas& canvas, float t);  // 6
void draw_paper_plane(motion::Canvas& canvas, float t);  // 7
void draw_rocket(motion::Canvas& canvas, float t);  // 8
void draw_ice_cream(motion::Canvas& canvas, float t);  // 9
void draw_kitty(motion::Canvas& canvas, float t);  // 10
void draw_ghosty(motion::Canvas& canvas, float t);  // 11
void draw_strawberry(motion::Canvas& canvas, float t);  // 12
void draw_boba(motion::Canvas& canvas, float t);  // 13
void draw_pizza(motion::Canvas& canvas, float t);  // 14
void draw_katana(motion::Canvas& canvas, float t);  // 15
void draw_comet(motion::Canvas& canvas, float t);  // 16
void draw_quill(motion::Canvas& canvas, float t);  // 17
void draw_crystal(motion::Canvas& canvas, float t);  // 18
void draw_gold(motion::Canvas& canvas, float t);  // 19
void draw_blade(motion::Canvas& canvas, float t);  // 20
void draw_red_lacquer(motion::Canvas& canvas, float t);  // 21
void draw_war_fan(motion::Canvas& canvas, float t);  // 22
void draw_sashimono(motion::Canvas& canvas, float t);  // 23
void draw_inkstroke(motion::Canvas& canvas, float t);  // 24
void draw_tsuba(motion::Canvas& canvas, float t);  // 25
void draw_bamboo(motion::Canvas& canvas, float t);  // 26
void draw_moonsteel(motion::Canvas& canvas, float t);  // 27

}  // namespace sig

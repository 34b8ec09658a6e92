#pragma once
// The designs of the themed collections Pit Lane, Cathedral, Sushi Counter,
// Kintsugi, Pool Hall and Retro Desktop, Sig ids 28 ... 45, drawn under the
// same contract as those of motion/sig/designs.h.

#include "motion/canvas.h"

namespace packs {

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

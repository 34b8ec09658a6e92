#pragma once
// The one door to the 66 hand-drawn designs: the Signature and Samurai
// designs, the themed packs and Tech Lab, by id. Frame geometry per id is in
// motion/frame_spec.h.

#include <cstdint>

#include "motion/canvas.h"

namespace sig {

// Draws design `id` (0 ... 65) at phase t; an id outside the table draws
// nothing. It neither clears the canvas nor sets up a transform.
void draw_design(std::uint8_t id, motion::Canvas& canvas, float t);

}  // namespace sig

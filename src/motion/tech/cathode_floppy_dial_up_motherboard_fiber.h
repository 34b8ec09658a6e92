#pragma once
// The timings of the first Tech Lab designs that their tests pin down.

#include <cstdint>

namespace tech {

// Floppy Arrow: the left edge of the shutter window at phase t, 0.03 shut,
// 0.10 open (open from t = 0.3 to 0.6, shut again from t = 0.75).
float floppy_window_offset(float t);

// Dial Up: whether status light 0 … 2 is lit in step 0 … 11 of the loop.
bool dial_up_light_on(std::uint32_t step, std::uint32_t light);

}  // namespace tech

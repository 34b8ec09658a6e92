#pragma once
// Frames of the Tech Lab designs for their tests: every one of them dresses
// the plain arrow, so they share the arrow's room from the frame table.

#include "motion/sig/object_frames.h"

namespace tech_test {

inline constexpr sig_test::Room room{0.96f, 1.38f, 0.12f, 0.12f};

}  // namespace tech_test

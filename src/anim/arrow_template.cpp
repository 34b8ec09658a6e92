/*
 * Defines the arrow's cell rows and its tail-ward shade; shaded() subtracts each channel's fade,
 * scaled by row_shade(y), from the base and always returns an opaque colour.
 */
#include "anim/arrow_template.h"

#include <algorithm>

namespace anim {

// clang-format off
const std::array<std::string_view, 17> arrow_template{
    "O..........",
    "OO.........",
    "O#O........",
    "O##O.......",
    "O###O......",
    "O####O.....",
    "O#####O....",
    "O######O...",
    "O#######O..",
    "O########O.",
    "O#####OOOOO",
    "O##O##O....",
    "O#O.O##O...",
    "OO..O##O...",
    ".....O##O..",
    ".....O##O..",
    "......OO...",
};
// clang-format on

float row_shade(std::int32_t y) { return std::min(1.0f, static_cast<float>(y) / 17.0f); }

config::Rgba shaded(const ShadedColor& c, std::int32_t y) {
    // From row 17 down the full fade applies: r = 200 with fade_r = 80 gives 120.
    const float e = row_shade(y);
    return {round_byte(c.r - c.fade_r * e), round_byte(c.g - c.fade_g * e), round_byte(c.b - c.fade_b * e), 255};
}

}  // namespace anim

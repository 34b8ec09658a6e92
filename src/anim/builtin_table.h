#pragma once
// The per-kind table of the 26 built-in pixel animations: grid size, frame
// count, base frame time, hotspot, whether the pipeline adds the outline and
// the drop shadow, the remix name and the drawing routine.

#include <array>
#include <cstdint>
#include <string_view>

#include "anim/pixel_grid.h"
#include "config/design_enums.h"

namespace anim {

// Paints frame i (phase t = i / frames) into a fully transparent grid of the
// kind's size.
using DrawRoutine = void (*)(PixelGrid& grid, float t, std::uint32_t i);

struct BuiltinKind {
    config::Anim anim;
    std::string_view display_name;  // used for remixes
    std::int32_t w;                 // grid size in pixels
    std::int32_t h;
    std::uint32_t frames;
    std::uint32_t ms;  // base frame time at speed 1
    std::int32_t hot_x;  // click point in grid pixels
    std::int32_t hot_y;
    bool outline;
    bool shadow;
    DrawRoutine draw;

    // An arrow's tip, (1, 1), (2, 1) or (2, 2), clicks at the top-left corner of
    // its enlarged pixel; every other hotspot at the pixel's centre.
    bool tip() const {
        return (hot_x == 1 && hot_y == 1) || (hot_x == 2 && hot_y == 1) || (hot_x == 2 && hot_y == 2);
    }
};

// Indexed by the Anim value.
extern const std::array<BuiltinKind, 26> builtin_kinds;

// The row of `kind`; a value outside the enum gets the first row.
const BuiltinKind& builtin_kind(config::Anim kind);

}  // namespace anim

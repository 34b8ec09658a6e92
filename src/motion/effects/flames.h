#pragma once
// Hellfire, Blue Flame, Soul Fire and Shadow Flame: a dark arrow with fire
// licking up from its outline, sparks rising beside it and a flickering rim.
// One routine draws all four from a small table of colours.

#include <array>
#include <cstdint>

#include "config/motion.h"
#include "motion/canvas.h"
#include "motion/gradient.h"
#include "motion/shape_field.h"
#include "raster/path.h"
#include "raster/transform.h"

namespace motion {

struct FlamePalette {
    std::array<ColorStop, 5> stops;  // the fire's ramp, cold to hot
    std::uint32_t glow = 0;          // arrow glow and rim
    std::uint32_t top = 0;           // body colour at the tip's height
    std::uint32_t bottom = 0;        // body colour at the arrow's bottom
};

// The palette of one of the four flame kinds; Hellfire's for any other kind.
const FlamePalette& flame_palette(MotionKind kind);

// Draws one frame at phase t around the arrow polygon `arrow`: the fire
// pixel by pixel from the arrow's shape field, seven sparks, the arrow's
// glow, its dark body and the rim.
void draw_flames(Canvas& canvas, const raster::Path& arrow, float t, const FlamePalette& palette);

// How strongly the arrow below design point (x, y) feeds the fire there,
// 0 … 1, with n the pixel's first noise value, which wobbles the column
// sampled. 0 when the wobbled column lies outside the field.
float flame_heat(const ShapeField& field, float x, float y, float n);

// Spark i (0 … 6) at phase t: its centre, its radius and its age, 0 when it
// starts low beside the arrow and toward 1 as it has risen 0.8 design units,
// shrinking and fading; then a new one starts where it began.
struct Spark {
    raster::Point centre;
    float radius = 0.0f;
    float age = 0.0f;
};
Spark flame_spark(int i, float t);

// The rim's alpha at phase t, 191 … 255, flickering with one noise value
// per frame.
std::uint8_t flame_rim_alpha(float t);

}  // namespace motion

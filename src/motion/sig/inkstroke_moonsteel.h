#pragma once
// Inkstroke and Moonsteel: the arrow painted as one calligraphy brush stroke,
// and the bevelled steel arrowhead with its crescent moon. The drawing
// functions are declared in designs.h; these are the pieces of their
// geometry and timing that the drawings share with their tests.

#include <cstdint>

#include "raster/path.h"

namespace sig {

// The outline the brush follows: the arrow polygon with sharp corners.
inline constexpr float inkstroke_perimeter = 3.0924153f;

// The brush's radius at arc position s (0 … 1 round the outline).
float inkstroke_brush_radius(float s);
// The brush samples taken along edge e (0 … 6, the last closing back to
// the tip): one every 0.006 design units or less.
int inkstroke_edge_samples(int edge);
// The union of all brush circles: one closed circle contour per sample.
raster::Path inkstroke_brush_path();
// How far the brush flicks reach at phase t, 0.55 … 1 of their length.
float inkstroke_flick_reach(float t);

// The width of the crescent's inner half ellipse at phase t.
float moonsteel_crescent_width(float t);
// The alpha of the crescent's glow at phase t.
std::uint8_t moonsteel_glow_alpha(float t);

struct Twinkle {
    float radius;
    std::uint8_t alpha;
};
// Star k (0 … 3) at phase t.
Twinkle moonsteel_star(int k, float t);

}  // namespace sig

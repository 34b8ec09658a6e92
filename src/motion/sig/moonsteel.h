#pragma once
// Moonsteel: the bevelled steel arrowhead with its crescent moon. The drawing
// function is declared in designs.h; these are the pieces of its timing that
// the drawing shares with its tests.

#include <cstdint>

namespace sig {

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

#pragma once
// Lightning, Comet, Orbit and Ripple Click: something moving around the
// arrow. Lightning's bolts are new in every frame, drawn from a generator
// seeded by the phase; the other three follow their phase smoothly.

#include <array>
#include <cstdint>
#include <vector>

#include "motion/canvas.h"
#include "motion/effects/building_blocks.h"
#include "raster/path.h"
#include "raster/transform.h"

namespace motion {

void draw_lightning(Canvas& canvas, const raster::Path& arrow, float t);
void draw_comet(Canvas& canvas, const raster::Path& arrow, float t);
void draw_orbit(Canvas& canvas, const raster::Path& arrow, float t);
void draw_ripple(Canvas& canvas, const raster::Path& arrow, float t);

// Lightning's random numbers: a 32-bit xorshift seeded with trunc(1000 t),
// so the same phase always gives the same bolts.
class LightningRandom {
public:
    explicit LightningRandom(float t);

    // The next value in 0 … 1 in steps of 0.0001.
    float draw();

    std::uint32_t state() const { return state_; }

private:
    std::uint32_t state_;
};

// A bolt: 17 points from its start on the arrow's outline to its end, jagged
// sideways; `edge` is the outline edge it starts on (edge i runs from
// polygon point i to point i + 1, wrapping).
struct Bolt {
    int edge = 0;
    std::array<raster::Point, 17> points{};
};

// Everything random in one Lightning frame: the flicker (0.5 … 1), which
// brightens the arrow's glow and outline, and one to three bolts.
struct LightningFrame {
    float flicker = 0.5f;
    std::vector<Bolt> bolts;
};
LightningFrame lightning_frame(float t);

// A circle of the comet's trail or the orbiting moon. `alpha` is the fill's
// opacity, `glow` the glow's intensity.
struct Ball {
    raster::Point centre;
    float radius = 0.0f;
    std::uint32_t colour = 0;
    std::uint8_t alpha = 255;
    float glow = 0.0f;
};

// Comet ball i (0 … 9) at phase t: it leaves the lower part of the arrow and
// travels down and to the right, shrinking, fading and turning from cyan
// toward violet as it ages.
Ball comet_ball(int i, float t);

// The moon's centre on its tilted ellipse around the arrow, and whether it
// passes in front of the arrow (the other half of the loop it is behind).
struct Moon {
    raster::Point centre;
    bool in_front = true;
};
Moon orbit_moon(float t);

// Glow in #00DCFF, then a fill in #BEFAFF: the moon's look.
void fill_with_cyan_glow(Canvas& canvas, const raster::Path& path);

// Ripple ring k (0 or 1) about the tip: grows from 0.04 to 0.29 and fades;
// the two are half a loop apart.
Ring ripple_ring(int k, float t);

}  // namespace motion

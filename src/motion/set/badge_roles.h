#pragma once
// The two roles that keep the design itself and add a small animated badge
// below and to the right of its hotspot: working in background (a spinning
// busy badge) and help (a bobbing question mark). A still design becomes an
// animated cursor in these roles.

#include <cstdint>

#include "motion/pen.h"
#include "motion/set/set_palette.h"
#include "render/frame/frame.h"

namespace set {

// Draws a badge at badge phase p (0 ≤ p < 1) in badge units: the badge is
// about 0.32 units across, centred on (0, 0).
using BadgeDrawing = void (*)(const motion::Pen& pen, const SetPalette& palette, float p);

void draw_busy_badge(const motion::Pen& pen, const SetPalette& palette, float p);
void draw_help_badge(const motion::Pen& pen, const SetPalette& palette, float p);

// Where the badge goes and how the composed role is timed. Pixels of the
// composed frames.
struct BadgeGeometry {
    float d = 0.0f;   // one badge unit
    float cx = 0.0f;  // badge centre
    float cy = 0.0f;
    std::uint32_t width = 0;  // every composed frame
    std::uint32_t height = 0;
    std::uint32_t frames = 0;
    std::uint32_t frame_ms = 0;
    std::uint32_t cycles = 0;  // whole badge turns per loop
};

// For a design of at least one frame, its frames already within 256 × 256
// (compose_badge_role fits them first): d = clamp(size·scale, 8, 120); the
// frame grows right and down to hold the badge, never past 256 and never
// below the design's first frame. A still design gets 30 frames at 34 ms
// divided by its speed (at least 16 ms), an animation keeps its frames and
// frame time; the badge turns about once per second of loop, at least once.
BadgeGeometry badge_geometry(const render::Rendered& design, float size, float anim_speed, float scale);

// The role: the design's frames (shrunk first to fit 256 pixels, hotspot kept
// on its point) each with the badge drawn over it at its phase, on the
// calling thread. The frames keep the hotspot of the design's (fitted) first
// frame, so the click point does not move. A design without frames comes
// back as it is.
render::Rendered compose_badge_role(const render::Rendered& design, float size, float anim_speed, float scale,
                                    const SetPalette& palette, BadgeDrawing badge);

}  // namespace set

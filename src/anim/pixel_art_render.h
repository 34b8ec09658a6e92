#pragma once
// The user's own pixel cursor (the design's `art`) rendered into cursor
// frames: pixel art enlarged by a whole factor with hard edges, drawings
// resized smoothly by any factor. Both modes take the design's hue shift and
// animation speed.

#include <cstdint>
#include <optional>

#include "base/result.h"
#include "config/cursor_config.h"
#include "config/pixel_art.h"
#include "render/frame/frame.h"

namespace anim {

// What one render works out once and applies to every art frame.
struct ArtScaling {
    std::uint32_t w = 0;  // the art's size in pixels
    std::uint32_t h = 0;
    std::uint32_t hot_x = 0;  // hotspot in art pixels, already inside the art
    std::uint32_t hot_y = 0;
    std::optional<float> hue_turns;  // rotation applied before resizing, if any
};

// The frames of `design.art` at `scale` (device pixels per design point):
// "This pixel cursor is damaged" when the art is missing or not valid, "This
// pixel cursor has more than 256 frames" beyond the frame limit.
// Frames come out in the art's order; every frame is 1 … 256 pixels a side.
morlo::Result<render::Rendered> render_pixel_art(const config::CursorConfig& design, float scale);

// Drawing mode: the art frame resized by the fractional factor `f`.
render::Frame scale_frame_smooth(const config::PixelFrame& frame, const ArtScaling& s, float f);

// Pixel mode: the art frame enlarged by the whole factor `k`.
render::Frame scale_frame_pixel(const config::PixelFrame& frame, const ArtScaling& s, std::int32_t k);

// The frame time for an art's `frame_ms` at the design's animation speed:
// frame_ms / speed (speed kept to 0.1 … 5), rounded, kept to 16 … 5000 ms.
std::uint32_t art_frame_ms(std::uint32_t frame_ms, float anim_speed);

}  // namespace anim

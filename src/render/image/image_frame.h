#pragma once
// Decoded pictures drawn as cursor frames: sized, rotated, with the design's
// click point.

#include <vector>

#include "base/result.h"
#include "config/cursor_config.h"
#include "render/image/decoded_frame.h"
#include "render/frame/frame.h"

namespace render {

// The picture's longer side becomes size × scale pixels, held to 4 … 250,
// resized with Lanczos-3 in straight alpha, turned `rotation` degrees
// clockwise about its centre and drawn one pixel in from the top-left of a
// transparent canvas two pixels larger than its rotated bounds. The hotspot
// is `image_hotspot` (fractions of the picture) carried along. Outline,
// shadow, glow, fill and hue settings do not apply to pictures.
morlo::Result<Frame> render_image_frame(const DecodedFrame& decoded, const config::CursorConfig& design, float scale);

// render_image_frame of every frame in order; the first error is the result.
morlo::Result<std::vector<Frame>> collect_image_frames(const std::vector<DecodedFrame>& decoded,
                                                       const config::CursorConfig& design, float scale);

// How long each frame of an animated picture shows: the mean delay (summed in
// 64 bits, divided by the frame count) divided by `anim_speed` held to
// 0.1 … 5, truncated, then held to 20 … 2000 ms.
std::uint32_t image_frame_ms(const std::vector<DecodedFrame>& decoded, float anim_speed);

}  // namespace render

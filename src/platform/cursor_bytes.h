#pragma once
// The two cursor file layouts the program writes: a one-image cursor (.cur)
// and an animated cursor (.ani) whose frames are one-image cursors. Frames
// larger than a cursor can be are fitted first (cursor_fit.h), so every file
// written here is one Windows accepts.

#include <cstdint>
#include <vector>

#include "render/frame/frame.h"

namespace platform {

// The one-image cursor file of a frame: a 22-byte directory, a 40-byte bitmap
// header, the pixels bottom row first as b, g, r, a, and an all-zero AND mask.
// The frame must be sound (frame_is_sound).
std::vector<std::uint8_t> cur_image_bytes(const render::Frame& frame);

// The animated-cursor file (RIFF "ACON") of a render: header chunk and one
// "icon" chunk per frame, no rate, sequence or information chunks. The frames
// must be sound and there must be at least one.
std::vector<std::uint8_t> ani_file_bytes(const render::Rendered& rendered);

// A frame time in milliseconds as the animated-cursor rate: 1/60-second units,
// rounded half away from zero, at least 1.
std::uint32_t ani_rate(std::uint32_t frame_ms);

}  // namespace platform

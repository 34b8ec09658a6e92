#pragma once
// Cursors are at most 256 × 256 pixels: a cursor file's one-byte size field
// cannot describe more and Windows rejects bigger cursors. A large design on a
// high-DPI display renders bigger frames; they are scaled down here.

#include <cstdint>

#include "render/frame/frame.h"

namespace platform {

inline constexpr std::uint32_t max_cursor_side = 256;

struct CursorSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The size a frame of width × height takes as a cursor: unchanged when both
// sides fit, else scaled so the longer side is 256 (each side at least 1).
CursorSize fitted_cursor_size(std::uint32_t width, std::uint32_t height);

// The frame scaled down by area averaging to fitted_cursor_size, the hotspot
// kept on the same point of the picture; a frame that fits comes back as is.
// The frame must be sound.
render::Frame fit_cursor_frame(const render::Frame& frame);

// True when the frame can become a cursor: both sides at least 1, exactly
// width × height × 4 bytes and the hotspot inside the picture.
bool frame_is_sound(const render::Frame& frame);

}  // namespace platform

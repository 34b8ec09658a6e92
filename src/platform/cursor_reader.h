#pragma once
// A strict reader for the cursor files the program writes, kept apart from the
// writer so that each checks the other. It accepts exactly the layouts of
// cursor_bytes.h: any other chunk, count or size is an error that names what
// is wrong.

#include <cstdint>
#include <span>
#include <vector>

#include "base/result.h"
#include "render/frame/frame.h"

namespace platform {

// The most a cursor file read back may hold: far above 256 frames of
// 256 × 256 pixels, the largest the program writes.
inline constexpr std::uint64_t max_cursor_file_bytes = std::uint64_t(256) << 20;

struct AniCursor {
    std::vector<render::Frame> frames;
    std::uint32_t rate = 0;  // display time of each frame, in 1/60 s
};

// One one-image cursor file (32 bits per pixel, uncompressed) as a frame.
morlo::Result<render::Frame> read_cur_image(std::span<const std::uint8_t> bytes);

// A whole animated-cursor file.
morlo::Result<AniCursor> read_ani_file(std::span<const std::uint8_t> bytes);

}  // namespace platform

#pragma once
// How big a picture any decoder may produce. Checked from the file's header,
// before a single pixel is decoded, so a small file cannot unpack into
// gigabytes.

#include <cstdint>

#include "base/result.h"

namespace render {

// The most a picture file may hold; checked before it is read.
inline constexpr std::uint64_t max_picture_file_bytes = std::uint64_t(256) << 20;

inline constexpr std::uint64_t max_picture_side = 16384;
inline constexpr std::uint64_t max_picture_pixels = 64'000'000;

// Decoded frames of one GIF held at once, in pixels (4 bytes each): 64 kept
// frames of a large canvas would otherwise still reach gigabytes.
inline constexpr std::uint64_t max_animation_pixels = 256'000'000;

// The GIF decoder's memory limit in bytes. It counts one full-canvas RGBA
// frame: the canvas every frame is composed onto.
inline constexpr std::uint64_t gif_memory_limit = 50'000'000;

// Fails with "Couldn't open image: the picture is too large" beyond the
// limits above, and refuses an empty picture.
morlo::Status check_picture_size(std::uint64_t width, std::uint64_t height);

}  // namespace render

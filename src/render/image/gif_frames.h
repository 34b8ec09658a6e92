#pragma once
// The timing rules of animated GIFs: each frame's delay in milliseconds, and
// which frames of a long animation are kept.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace render {

inline constexpr std::size_t max_gif_frames = 64;

// A frame delay as a ratio in milliseconds. A GIF stores hundredths of a
// second, so a frame's delay is (hundredths × 10) / 1.
struct GifDelay {
    std::uint32_t numerator = 0;
    std::uint32_t denominator = 1;
};

// Delays in milliseconds: numerator div denominator, but 100 for a zero
// denominator and for anything under 20 ms (as browsers play them).
std::vector<std::uint32_t> gif_delays_ms(std::span<const GifDelay> delays);

// A frame that stays, by its position in the file, with the delay it plays for.
struct KeptGifFrame {
    std::size_t source = 0;
    std::uint32_t delay_ms = 0;
};

// Every frame with its own delay when there are at most 64. Otherwise 64
// frames ⌊i × n / 64⌋ (single precision), each playing for (sum of all n
// delays) div 64, so the animation keeps its length. Sources are strictly
// increasing, which lets the decoder copy frames out as it composes them.
std::vector<KeptGifFrame> pick_gif_frames(std::span<const std::uint32_t> delays_ms);

}  // namespace render

/*
 * Converts GIF delays to milliseconds and picks which frames of a long animation survive; the
 * decoder feeds its first-pass delays through gif_delays_ms and then pick_gif_frames.
 */
#include "render/image/gif_frames.h"

#include <algorithm>
#include <limits>

namespace render {

std::vector<std::uint32_t> gif_delays_ms(std::span<const GifDelay> delays) {
    std::vector<std::uint32_t> ms;
    ms.reserve(delays.size());
    for (const GifDelay& d : delays) {
        if (d.denominator == 0) {
            ms.push_back(100);
            continue;
        }
        std::uint32_t v = d.numerator / d.denominator;
        // So delays of 0 ms and 10 ms play at 100 ms, while 20 ms stays as it is.
        ms.push_back(v < 20 ? 100 : v);
    }
    return ms;
}

std::vector<KeptGifFrame> pick_gif_frames(std::span<const std::uint32_t> delays_ms) {
    const std::size_t n = delays_ms.size();
    std::vector<KeptGifFrame> kept;
    if (n <= max_gif_frames) {
        for (std::size_t i = 0; i < n; ++i) kept.push_back({i, delays_ms[i]});
        return kept;
    }
    // 64 bits: a long GIF of long frames overflows 32.
    std::uint64_t total = 0;
    for (std::uint32_t d : delays_ms) total += d;
    // With 100 frames of 50 ms, the total is 5000 and each is 78; the division drops 8 ms overall.
    const std::uint32_t each = std::uint32_t(std::min<std::uint64_t>(total / max_gif_frames,
                                                                      std::numeric_limits<std::uint32_t>::max()));
    // For n = 100, step is 1.5625, giving sources 0, 1, 3, 4, 6 and so on.
    const float step = float(n) / float(max_gif_frames);
    for (std::size_t i = 0; i < max_gif_frames; ++i) {
        const float at = float(i) * step;
        kept.push_back({std::min(std::size_t(at), n - 1), each});
    }
    return kept;
}

}  // namespace render

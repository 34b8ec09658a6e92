/*
 * Builds frames and animations whose pixels, hot spots and seeds all vary, so that comparisons
 * catch swapped channels, flipped rows and lost columns. It also provides little-endian helpers
 * that read and patch integers in byte buffers.
 */
#pragma once
// Small frames made in code for the cursor tests: patterned ones with every
// pixel different, so that a swapped channel, a flipped row or a lost column
// shows, and frames of one colour.

#include <array>
#include <cstdint>
#include <vector>

#include "render/frame/frame.h"

namespace test_support {

inline render::Frame patterned_frame(std::uint32_t w, std::uint32_t h, std::uint32_t hot_x, std::uint32_t hot_y,
                                     std::uint8_t seed = 0) {
    render::Frame f;
    f.width = w;
    f.height = h;
    f.hot_x = hot_x;
    f.hot_y = hot_y;
    // The byte count is computed in size_t so w × h × 4 cannot wrap in 32 bits, and pixels are
    // stored row by row as RGBA.
    f.rgba.resize(std::size_t(w) * h * 4);
    for (std::uint32_t y = 0; y < h; ++y) {
        for (std::uint32_t x = 0; x < w; ++x) {
            std::uint8_t* p = f.rgba.data() + (std::size_t(y) * w + x) * 4;
            p[0] = static_cast<std::uint8_t>(x * 7 + seed);
            p[1] = static_cast<std::uint8_t>(y * 13 + seed);
            p[2] = static_cast<std::uint8_t>(x + y + 3 * seed);
            // Alpha is 255 minus a 7-bit value, so it stays between 128 and 255 and no pixel is
            // fully transparent; x=3, y=5, seed 0 gives 255−15=240.
            p[3] = static_cast<std::uint8_t>(255 - ((x * y + seed) & 0x7f));
        }
    }
    return f;
}

// A w × h frame of one straight colour.
inline render::Frame solid_frame(std::uint32_t w, std::uint32_t h, std::array<std::uint8_t, 4> colour,
                                 std::uint32_t hot_x = 0, std::uint32_t hot_y = 0) {
    render::Frame f;
    f.width = w;
    f.height = h;
    f.hot_x = hot_x;
    f.hot_y = hot_y;
    // w × h is counted in 32 bits, and the four colour bytes are appended once per pixel.
    for (std::uint32_t i = 0; i < w * h; ++i) f.rgba.insert(f.rgba.end(), colour.begin(), colour.end());
    return f;
}

inline render::Rendered animation(std::uint32_t frames, std::uint32_t w, std::uint32_t h, std::uint32_t frame_ms) {
    render::Rendered r;
    for (std::uint32_t i = 0; i < frames; ++i)
        r.frames.push_back(patterned_frame(w, h, (i + 1) % w, (2 * i + 1) % h, static_cast<std::uint8_t>(40 * i)));
    r.frame_ms = frame_ms;
    return r;
}

inline std::uint32_t u32_at(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The top byte is widened to 32 bits before the 24-bit shift, since a promoted int would carry
    // bytes of 128 and above into its sign bit.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

inline std::uint16_t u16_at(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

inline void put_u32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    // Writes v least significant byte first over four existing bytes, so the vector must already
    // reach at + 3.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline bool same_frame(const render::Frame& a, const render::Frame& b) {
    // Compares size, hot spot and every pixel byte.
    return a.width == b.width && a.height == b.height && a.hot_x == b.hot_x && a.hot_y == b.hot_y && a.rgba == b.rgba;
}

}  // namespace test_support

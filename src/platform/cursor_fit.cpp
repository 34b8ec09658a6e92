/*
 * Shrinks cursor frames whose longer side exceeds max_cursor_side and checks frames before they
 * become cursors. fitted_cursor_size picks the target size. area_taps lists, for each axis, the
 * source pixels behind each target pixel and their shares. fit_cursor_frame combines the two axes'
 * taps to average each target pixel and moves the hotspot with scaled_hotspot. frame_is_sound is
 * fit_cursor_frame's precondition, because the pixel loops assume rgba holds width × height × 4
 * bytes.
 */
#include "platform/cursor_fit.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Rounded to the nearest whole pixel, halves up, never below 1.
std::uint32_t scaled_side(std::uint32_t side, std::uint32_t longer) {
    // The product is taken in 64 bits so that large sides cannot overflow. Example: side 1, longer
    // 1000 gives (256 + 500) / 1000 = 0, which the max below raises to 1; side 3 gives (768 + 500)
    // / 1000 = 1.
    std::uint64_t s = (std::uint64_t(side) * max_cursor_side + longer / 2) / longer;
    return static_cast<std::uint32_t>(std::max<std::uint64_t>(s, 1));
}

// For each of the m target pixels along one axis, the source pixels it covers
// with the share of each (shares of one target pixel sum to 1).
using Taps = std::vector<std::vector<std::pair<std::uint32_t, double>>>;

// step is how many source pixels one target pixel spans. Example: n 5, m 2, step 2.5. Target 0
// covers [0, 2.5) and gets sources 0 and 1 at 0.4 each and source 2 at 0.2. Target 1 gets source 2
// at 0.2 and sources 3 and 4 at 0.4 each.
Taps area_taps(std::uint32_t n, std::uint32_t m) {
    Taps taps(m);
    const double step = double(n) / double(m);
    for (std::uint32_t d = 0; d < m; ++d) {
        const double lo = d * step;
        const double hi = (d + 1) * step;
        auto first = static_cast<std::uint32_t>(std::floor(lo));
        // Clamping to n keeps a rounding overshoot of hi from naming a pixel past the source edge.
        // The cover > 0 test drops zero-width overlaps.
        auto last = std::min(n, static_cast<std::uint32_t>(std::ceil(hi)));
        for (std::uint32_t s = first; s < last; ++s) {
            double cover = std::min(hi, double(s + 1)) - std::max(lo, double(s));
            if (cover > 0) taps[d].emplace_back(s, cover / step);
        }
    }
    return taps;
}

// The pixel under a source coordinate's centre, on the target grid.
std::uint32_t scaled_hotspot(std::uint32_t hot, std::uint32_t n, std::uint32_t m) {
    // Example: hot 299, n 300, m 256 gives floor(299.5 × 256 / 300) = 255. The min keeps a result
    // of m inside the picture.
    auto h = static_cast<std::uint32_t>(std::floor((double(hot) + 0.5) * m / n));
    return std::min(h, m - 1);
}

}  // namespace

CursorSize fitted_cursor_size(std::uint32_t width, std::uint32_t height) {
    const std::uint32_t longer = std::max(width, height);
    if (longer <= max_cursor_side) return {width, height};
    return {scaled_side(width, longer), scaled_side(height, longer)};
}

render::Frame fit_cursor_frame(const render::Frame& frame) {
    const CursorSize size = fitted_cursor_size(frame.width, frame.height);
    // A frame that already fits is copied back unchanged, with no resampling.
    if (size.width == frame.width && size.height == frame.height) return frame;

    const Taps tx = area_taps(frame.width, size.width);
    const Taps ty = area_taps(frame.height, size.height);
    render::Frame out;
    out.width = size.width;
    out.height = size.height;
    out.rgba.resize(std::size_t(size.width) * size.height * 4);
    out.hot_x = scaled_hotspot(frame.hot_x, frame.width, size.width);
    out.hot_y = scaled_hotspot(frame.hot_y, frame.height, size.height);

    // Averaged with colour weighted by alpha, so transparent pixels (stored as
    // black) do not darken the edges.
    std::uint8_t* dst = out.rgba.data();
    for (std::uint32_t y = 0; y < size.height; ++y) {
        for (std::uint32_t x = 0; x < size.width; ++x, dst += 4) {
            double r = 0, g = 0, b = 0, a = 0;
            for (const auto& [sy, wy] : ty[y]) {
                const std::uint8_t* row = frame.rgba.data() + std::size_t(sy) * frame.width * 4;
                for (const auto& [sx, wx] : tx[x]) {
                    const std::uint8_t* p = row + std::size_t(sx) * 4;
                    // Alpha is part of the weight, so a holds the target's alpha, because shares
                    // sum to 1. Example: half opaque red, half transparent black gives a = 127.5
                    // and r = 0.5 × 255 × 255 / 127.5 = 255. The edge keeps full red at alpha 128.
                    const double w = wy * wx * p[3];
                    r += w * p[0];
                    g += w * p[1];
                    b += w * p[2];
                    a += w;
                }
            }
            const double alpha = std::round(a);
            // resize zero-filled the buffer. Skipping here also avoids dividing colour by a
            // near-zero a.
            if (alpha < 1) continue;  // stays (0, 0, 0, 0)
            dst[0] = static_cast<std::uint8_t>(std::clamp(std::round(r / a), 0.0, 255.0));
            dst[1] = static_cast<std::uint8_t>(std::clamp(std::round(g / a), 0.0, 255.0));
            dst[2] = static_cast<std::uint8_t>(std::clamp(std::round(b / a), 0.0, 255.0));
            dst[3] = static_cast<std::uint8_t>(std::min(alpha, 255.0));
        }
    }
    return out;
}

bool frame_is_sound(const render::Frame& frame) {
    if (frame.width == 0 || frame.height == 0) return false;
    // The product is taken in 64 bits so that width × height × 4 cannot wrap around and match a
    // short buffer.
    if (frame.rgba.size() != std::uint64_t(frame.width) * frame.height * 4) return false;
    return frame.hot_x < frame.width && frame.hot_y < frame.height;
}

}  // namespace platform

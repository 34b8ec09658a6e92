/*
 * Scans a frame of packed pixels row by row to locate its picture. content_bounds grows a box
 * around every pixel with alpha above 20, and find_tip keeps the pixel with alpha above 110 that
 * is furthest up and left. Both read only the first min(frame size, w × h) pixels, so a zero width
 * or height reads nothing and yields none.
 */
#include "editor/adjust/content.h"

#include <algorithm>

#include "draw/pixel.h"

namespace adjust {

std::optional<Bounds> content_bounds(std::span<const std::uint32_t> frame, std::uint32_t w, std::uint32_t h) {
    std::optional<Bounds> box;
    const std::size_t n = std::min(frame.size(), std::size_t(w) * h);
    for (std::size_t i = 0; i < n; ++i) {
        if (draw::alpha(frame[i]) <= 20) continue;
        const auto x = std::uint32_t(i % w), y = std::uint32_t(i / w);
        // The first qualifying pixel seeds the box, so the min/max updates below start from a real
        // cell rather than from the zeroed defaults.
        if (!box) box = Bounds{x, y, x, y};
        box->min_x = std::min(box->min_x, x), box->max_x = std::max(box->max_x, x);
        box->min_y = std::min(box->min_y, y), box->max_y = std::max(box->max_y, y);
    }
    return box;
}

std::optional<std::array<std::uint32_t, 2>> find_tip(std::span<const std::uint32_t> frame, std::uint32_t w,
                                                      std::uint32_t h) {
    std::optional<std::array<std::uint32_t, 2>> tip;
    std::uint64_t best = 0;
    const std::size_t n = std::min(frame.size(), std::size_t(w) * h);
    // Row by row from the top, so on equal sums the first found is the higher.
    for (std::size_t i = 0; i < n; ++i) {
        if (draw::alpha(frame[i]) <= 110) continue;
        const auto x = std::uint32_t(i % w), y = std::uint32_t(i / w);
        const std::uint64_t sum = std::uint64_t{x} + y;
        if (!tip || sum < best) tip = {x, y}, best = sum;
    }
    return tip;
}

}  // namespace adjust

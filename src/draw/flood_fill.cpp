#include "draw/flood_fill.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/saturate.h"
#include "draw/pixel.h"

namespace draw {
namespace {

std::uint32_t compared(std::uint32_t p) { return alpha(p) == 0 ? 0 : p; }

std::uint32_t distance(std::uint32_t a, std::uint32_t b) {
    const auto d = [](std::uint8_t u, std::uint8_t v) { return std::uint32_t(std::abs(int(u) - int(v))); };
    return d(red(a), red(b)) + d(green(a), green(b)) + d(blue(a), blue(b)) + d(alpha(a), alpha(b));
}

// The fill colour laid under a pixel that is not opaque.
std::uint32_t under(std::uint32_t px, std::uint32_t fill) {
    const float p = static_cast<float>(alpha(px)) / 255.0f;
    const float f = static_cast<float>(alpha(fill)) / 255.0f;
    const float out = f * (1.0f - p) + p;
    if (out <= 0.0f) return transparent;
    const auto channel = [&](std::uint8_t c_px, std::uint8_t c_fill) {
        return morlo::round_u8((p * static_cast<float>(c_px) + (1.0f - p) * f * static_cast<float>(c_fill)) / out);
    };
    return rgba(channel(red(px), red(fill)), channel(green(px), green(fill)), channel(blue(px), blue(fill)),
                 morlo::round_u8(out * 255.0f));
}

bool on_canvas(std::span<const std::uint32_t> frame, std::uint32_t w, std::uint32_t h, std::int32_t x, std::int32_t y) {
    const std::size_t n = std::size_t(w) * h;
    return x >= 0 && y >= 0 && std::uint32_t(x) < w && std::uint32_t(y) < h && frame.size() >= n && n <= UINT32_MAX;
}

// Fills from pixel `start` by the reference colour; pixels already marked
// in `visited` are neither filled nor passed through. Marks what it fills,
// and the border pixels it reaches under.
void fill_from(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h, std::uint32_t start,
               std::uint32_t reference, std::uint32_t colour, std::uint32_t tolerance, std::vector<std::uint8_t>& visited) {
    // The stack holds pixel indices. Cells off the canvas or already filled
    // are not pushed at all: popped, they would be skipped anyway.
    std::vector<std::uint32_t> stack;
    stack.reserve(visited.size());
    stack.push_back(start);
    std::vector<std::uint32_t> rejected;
    const auto push = [&](std::uint32_t i) {
        if (!visited[i]) stack.push_back(i);
    };
    while (!stack.empty()) {
        const std::uint32_t i = stack.back();
        stack.pop_back();
        if (visited[i]) continue;
        if (distance(compared(frame[i]), reference) > tolerance) {
            rejected.push_back(i);
            continue;
        }
        visited[i] = 1;
        frame[i] = colour;
        const std::uint32_t cx = i % w, cy = i / w;
        // Right, left, below, above: above is looked at next.
        if (cx + 1 < w) push(i + 1);
        if (cx > 0) push(i - 1);
        if (cy + 1 < h) push(i + w);
        if (cy > 0) push(i - w);
    }
    if (tolerance == 0) return;
    for (const std::uint32_t i : rejected) {
        if (visited[i] || alpha(frame[i]) == 255) continue;
        visited[i] = 1;
        frame[i] = under(frame[i], colour);
    }
}

}  // namespace

void flood_fill(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h, std::int32_t x, std::int32_t y,
                std::uint32_t colour, std::uint32_t tolerance) {
    if (!on_canvas(frame, w, h, x, y)) return;
    const std::uint32_t start = std::uint32_t(std::size_t(y) * w + std::size_t(x));
    std::vector<std::uint8_t> visited(std::size_t(w) * h, 0);
    fill_from(frame, w, h, start, compared(frame[start]), colour, tolerance, visited);
}

void mirrored_flood_fill(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h, std::int32_t x,
                         std::int32_t y, std::uint32_t colour, std::uint32_t tolerance) {
    // A start off the canvas has its mirror cell off it too.
    if (!on_canvas(frame, w, h, x, y)) return;
    const std::int32_t mx = std::int32_t(w) - 1 - x;
    const std::uint32_t start = std::uint32_t(std::size_t(y) * w + std::size_t(x));
    const std::uint32_t mirrored = std::uint32_t(std::size_t(y) * w + std::size_t(mx));
    const std::uint32_t mirrored_reference = compared(frame[mirrored]);
    std::vector<std::uint8_t> visited(std::size_t(w) * h, 0);
    fill_from(frame, w, h, start, compared(frame[start]), colour, tolerance, visited);
    if (visited[mirrored]) return;
    fill_from(frame, w, h, mirrored, mirrored_reference, colour, tolerance, visited);
}

}  // namespace draw

/*
 * Finds a uniform background from the four corners and erases it by flood fill from the border.
 * detect_background only decides the colour; cut_out_background, given any colour, clears
 * connected near-matching pixels and fades the rim where the fill stops. All distances are sums of
 * absolute channel differences, 0 to 765.
 */
#include "render/image/background.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace render {

namespace {

// E.g. (10, 20, 30) against black is 60, which detect_background's strict test rejects.
int distance(const std::uint8_t* p, Rgb c) {
    return std::abs(int(p[0]) - c.r) + std::abs(int(p[1]) - c.g) + std::abs(int(p[2]) - c.b);
}

}  // namespace

std::optional<Rgb> detect_background(const DecodedFrame& frame) {
    const std::uint32_t w = frame.width, h = frame.height;
    if (w <= 2 || h <= 2) return std::nullopt;
    auto pixel = [&](std::uint32_t x, std::uint32_t y) { return frame.rgba.data() + (std::size_t(y) * w + x) * 4; };
    const std::uint8_t* corners[4] = {pixel(0, 0), pixel(w - 1, 0), pixel(0, h - 1), pixel(w - 1, h - 1)};
    for (const std::uint8_t* c : corners)
        if (c[3] <= 249) return std::nullopt;
    const Rgb first{corners[0][0], corners[0][1], corners[0][2]};
    int matching = 0;
    for (int i = 1; i < 4; ++i)
        if (distance(corners[i], first) < 60) ++matching;
    // The top-left corner is the reference: when it alone differs, the picture is rejected even if
    // the other three agree among themselves.
    if (matching < 2) return std::nullopt;
    return first;
}

void cut_out_background(DecodedFrame& frame, Rgb background) {
    const std::size_t w = frame.width, h = frame.height;
    if (w == 0 || h == 0) return;
    // A pixel is queued at most once, so the stack never outgrows the picture.
    // Which pixels are reached does not depend on the order they are taken:
    // only fully cleared pixels spread, and each pixel's fade is its own.
    std::vector<std::uint8_t> queued(w * h, 0);
    std::vector<std::uint32_t> stack;
    auto push = [&](std::size_t x, std::size_t y) {
        const std::size_t i = y * w + x;
        if (queued[i]) return;
        queued[i] = 1;
        stack.push_back(std::uint32_t(i));
    };
    // Every border pixel seeds the fill; corners pushed twice are dropped by the queued flag.
    for (std::size_t x = 0; x < w; ++x) {
        push(x, 0);
        push(x, h - 1);
    }
    for (std::size_t y = 0; y < h; ++y) {
        push(0, y);
        push(w - 1, y);
    }
    while (!stack.empty()) {
        const std::size_t i = stack.back();
        stack.pop_back();
        std::uint8_t* p = frame.rgba.data() + i * 4;
        const float d = float(distance(p, background));
        if (d > 110.0f) continue;
        // E.g. d = 76 gives f = 0.5 and halves alpha; d of 42 or less gives 0, and d of 110 leaves
        // alpha as it was.
        const float f = std::clamp((d - 42.0f) / 68.0f, 0.0f, 1.0f);
        p[3] = std::uint8_t(std::clamp(float(p[3]) * f, 0.0f, 255.0f));
        // Only fully cleared pixels spread the fill, so faded rim pixels stop it from leaking
        // inward.
        if (d > 42.0f) continue;
        const std::size_t x = i % w, y = i / w;
        if (x > 0) push(x - 1, y);
        if (x + 1 < w) push(x + 1, y);
        if (y > 0) push(x, y - 1);
        if (y + 1 < h) push(x, y + 1);
    }
}

}  // namespace render

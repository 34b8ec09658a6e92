/*
 * Converts a premultiplied raster to a straight-alpha Frame in place and rounds and clamps its
 * float hotspot into the picture through place_hotspot.
 */
#include "render/frame/frame.h"

#include <algorithm>
#include <cmath>

namespace render {

std::uint32_t place_hotspot(float hot, std::uint32_t extent) {
    // An extent of 0 would make extent − 1 wrap to the largest uint32, so it returns before the
    // subtraction; NaN would survive the clamp.
    if (std::isnan(hot) || extent == 0) return 0;
    float r = std::round(hot);
    float last = static_cast<float>(extent - 1);
    return static_cast<std::uint32_t>(std::clamp(r, 0.0f, last));
}

Frame Frame::from_premultiplied(std::uint32_t width, std::uint32_t height,
                                std::vector<std::uint8_t>&& premultiplied, float hot_x, float hot_y) {
    Frame f;
    f.rgba = std::move(premultiplied);
    f.width = width;
    f.height = height;
    std::uint8_t* p = f.rgba.data();
    const std::size_t n = std::size_t(width) * height;
    for (std::size_t i = 0; i < n; ++i, p += 4) {
        const std::uint8_t a = p[3];
        if (a == 255) continue;
        if (a == 0) {
            p[0] = p[1] = p[2] = 0;
            continue;
        }
        // c / (a / 255) + 0.5 in double precision, truncated: c·255/a rounded half up.
        const double k = double(a) / 255.0;
        for (int c = 0; c < 3; ++c) {
            // E.g. c = 64, a = 128: 64 / 0.502 + 0.5 = 128; the clamp keeps a channel above its
            // alpha, like 200 at 100, at 255.
            double v = double(p[c]) / k + 0.5;
            p[c] = static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
        }
    }
    f.hot_x = place_hotspot(hot_x, width);
    f.hot_y = place_hotspot(hot_y, height);
    return f;
}

}  // namespace render

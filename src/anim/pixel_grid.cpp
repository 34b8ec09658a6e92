/*
 * Implements PixelGrid construction, whole-factor nearest-neighbour enlargement into a cursor
 * frame, and hue rotation. shift_hue converts each visible pixel to HSV in single precision, adds
 * the turn and rebuilds its colour through hsv_color, which uses morlo::hsv_shares for the
 * conversion back.
 */
#include "anim/pixel_grid.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"

namespace anim {

PixelGrid::PixelGrid(std::int32_t w_, std::int32_t h_) {
    // A bad side leaves w and h at 0 and pixels empty, like a default grid.
    if (w_ < 1 || h_ < 1) return;
    w = w_;
    h = h_;
    pixels.assign(std::size_t(w) * std::size_t(h), transparent);
}

render::Frame scale_nearest(const PixelGrid& grid, std::int32_t k, std::int32_t hot_x, std::int32_t hot_y,
                            bool corner) {
    k = std::max(k, 1);
    render::Frame frame;
    // An empty grid gives an empty frame with zero size and hotspot.
    if (grid.w < 1 || grid.h < 1) return frame;
    // Callers keep w·k and h·k within 256; 64-bit keeps a careless call from wrapping.
    const std::int64_t out_w = std::int64_t(grid.w) * k;
    const std::int64_t out_h = std::int64_t(grid.h) * k;
    frame.width = static_cast<std::uint32_t>(out_w);
    frame.height = static_cast<std::uint32_t>(out_h);
    frame.rgba.resize(std::size_t(out_w) * std::size_t(out_h) * 4);
    std::uint8_t* o = frame.rgba.data();
    for (std::int64_t y = 0; y < out_h; ++y) {
        // Output row y repeats source row y / k; e.g. with k = 3, output rows 0 … 2 all read
        // source row 0, and x / k does the same across the row.
        const config::Rgba* row = &grid.pixels[std::size_t(y / k) * std::size_t(grid.w)];
        for (std::int64_t x = 0; x < out_w; ++x, o += 4) {
            const config::Rgba& p = row[x / k];
            o[0] = p.r;
            o[1] = p.g;
            o[2] = p.b;
            o[3] = p.a;
        }
    }
    // Example: k = 4 and hotspot 2 give 2·4 + 2 = 10, or 8 with `corner`; the clamp keeps a
    // negative or far hotspot on the frame's edge.
    const std::int64_t offset = corner ? 0 : k / 2;
    auto place = [&](std::int32_t hot, std::int64_t extent) {
        return static_cast<std::uint32_t>(std::clamp(std::int64_t(hot) * k + offset, std::int64_t(0), extent - 1));
    };
    frame.hot_x = place(hot_x, out_w);
    frame.hot_y = place(hot_y, out_h);
    return frame;
}

namespace {

// Truncated, not rounded; a not-a-number channel (from an infinite rotation)
// gives 0 rather than an undefined conversion.
std::uint8_t channel_byte(float v) {
    const float scaled = v * 255.0f;
    if (std::isnan(scaled)) return 0;
    return static_cast<std::uint8_t>(std::clamp(scaled, 0.0f, 255.0f));
}

void rotate_pixel(config::Rgba& px, float turns) {
    const float r = static_cast<float>(px.r) / 255.0f;
    const float g = static_cast<float>(px.g) / 255.0f;
    const float b = static_cast<float>(px.b) / 255.0f;
    const float v = std::max(r, std::max(g, b));
    const float c = v - std::min(r, std::min(g, b));
    // Saturation is chroma over value; black (v = 0) counts as unsaturated, so it returns below
    // without dividing.
    const float s = v == 0.0f ? 0.0f : c / v;
    // Near-grey pixels return untouched, so their channels never go through the truncating round
    // trip.
    if (s < 0.05f) return;

    float hue = 0.0f;  // in turns
    if (c == 0.0f) {
        hue = 0.0f;
    } else if (v == r) {
        // Red is the maximum: (g − b)/c lies in −1 … 1 and negative values wrap into 5 … 6; e.g.
        // (1, 0, 0.5) gives −0.5, then 5.5, hue about 0.917.
        float sector = std::fmod((g - b) / c, 6.0f);
        if (sector < 0.0f) sector += 6.0f;
        hue = sector / 6.0f;
    } else if (v == g) {
        hue = ((b - r) / c + 2.0f) / 6.0f;
    } else {
        hue = ((r - g) / c + 4.0f) / 6.0f;
    }

    // Wraps the turned hue into 0 … 1 for negative turns too; e.g. hue 0.1 with turns −0.25 gives
    // −0.15, then 0.85.
    float turned = std::fmod(hue + turns, 1.0f);
    if (turned < 0.0f) turned += 1.0f;
    // hsv_color returns alpha 255, which is not copied back; only r, g and b are replaced.
    const config::Rgba out = hsv_color(turned, s, v);
    px.r = out.r;
    px.g = out.g;
    px.b = out.b;
}

}  // namespace

config::Rgba hsv_color(float h, float s, float v) {
    // A tiny negative turn wraps to exactly 1, which is red like 0.
    const morlo::ColorShares c = morlo::hsv_shares(h == 1.0f ? 0.0f : h, s, v);
    return {channel_byte(c.r), channel_byte(c.g), channel_byte(c.b), 255};
}

void shift_hue(PixelGrid& grid, float turns) {
    for (config::Rgba& px : grid.pixels)
        if (px.a != 0) rotate_pixel(px, turns);
}

}  // namespace anim

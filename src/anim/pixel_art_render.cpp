/*
 * Renders a user's pixel art into cursor frames: render_pixel_art checks the art, works out one
 * ArtScaling (size, hotspot held inside the art, optional hue rotation) and a frame time, then
 * maps every frame through either the smooth resampler or the whole-factor nearest scaler. Both
 * paths first unpack the frame into a PixelGrid with grid_of, where the hue shift is applied at
 * art resolution before any resizing.
 */
#include "anim/pixel_art_render.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "anim/pixel_grid.h"
#include "base/saturate.h"
#include "draw/resample.h"

namespace anim {
namespace {

PixelGrid grid_of(const config::PixelFrame& frame, const ArtScaling& s) {
    PixelGrid grid(static_cast<std::int32_t>(s.w), static_cast<std::int32_t>(s.h));
    // A frame shorter than w·h leaves its remaining pixels transparent; words beyond the grid are
    // ignored.
    const std::size_t n = std::min(grid.pixels.size(), frame.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t px = frame[i];
        // Reverses to_pixel_frame's packing: low byte red, high byte alpha.
        grid.pixels[i] = {static_cast<std::uint8_t>(px), static_cast<std::uint8_t>(px >> 8),
                          static_cast<std::uint8_t>(px >> 16), static_cast<std::uint8_t>(px >> 24)};
    }
    if (s.hue_turns) shift_hue(grid, *s.hue_turns);
    return grid;
}

}  // namespace

std::uint32_t art_frame_ms(std::uint32_t frame_ms, float anim_speed) {
    const float speed = std::clamp(anim_speed, 0.1f, 5.0f);
    // Example: 100 ms at speed 2 gives 50 ms; speed 0.01 is held to 0.1, giving 1000 ms.
    const float t = static_cast<float>(frame_ms) / speed;
    // Saturating handles an infinite or not-a-number quotient before the 16 … 5000 clamp; a
    // not-a-number speed passes through the clamp above and ends at 16 ms.
    return std::clamp(morlo::saturate_u32(std::round(t)), 16u, 5000u);
}

render::Frame scale_frame_smooth(const config::PixelFrame& frame, const ArtScaling& s, float f) {
    const PixelGrid grid = grid_of(frame, s);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(grid.pixels.size() * 4);
    // Flattens the grid into r, g, b, a bytes per pixel, row-major, for draw::resample.
    for (const config::Rgba& p : grid.pixels) bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});

    // Each output side is rounded and at least 1; e.g. a 32-pixel side at f = 0.05 gives
    // round(1.6) = 2.
    const std::uint32_t out_w = std::max(morlo::saturate_u32(std::round(static_cast<float>(s.w) * f)), 1u);
    const std::uint32_t out_h = std::max(morlo::saturate_u32(std::round(static_cast<float>(s.h) * f)), 1u);
    render::Frame out;
    out.rgba = draw::resample(bytes, s.w, s.h, out_w, out_h);
    out.width = out_w;
    out.height = out_h;
    // The centre of the hotspot pixel, carried into the resized picture.
    out.hot_x = std::min(morlo::saturate_u32((static_cast<float>(s.hot_x) + 0.5f) * f), out_w - 1);
    out.hot_y = std::min(morlo::saturate_u32((static_cast<float>(s.hot_y) + 0.5f) * f), out_h - 1);
    return out;
}

render::Frame scale_frame_pixel(const config::PixelFrame& frame, const ArtScaling& s, std::int32_t k) {
    // The final false puts the hotspot at the centre of its enlarged pixel rather than its corner.
    return scale_nearest(grid_of(frame, s), k, static_cast<std::int32_t>(s.hot_x), static_cast<std::int32_t>(s.hot_y),
                         false);
}

morlo::Result<render::Rendered> render_pixel_art(const config::CursorConfig& design, float scale) {
    if (!design.art || !design.art->is_valid()) return morlo::fail("This pixel cursor is damaged");
    const config::PixelArt& art = *design.art;
    // A valid art's frames are at most 256 × 256, so the frame limit also
    // keeps the pixels over all frames within max_art_pixels.
    if (art.frames.size() > config::max_art_frames)
        return morlo::fail("This pixel cursor has more than " + std::to_string(config::max_art_frames) + " frames");

    ArtScaling s;
    s.w = art.w;
    s.h = art.h;
    // Holding the hotspot to the last column and row makes a stored hotspot outside the art still
    // land on a pixel.
    s.hot_x = std::min(art.hotspot[0], art.w - 1);
    s.hot_y = std::min(art.hotspot[1], art.h - 1);
    // Shifts within half a degree either way are skipped; otherwise degrees become turns, e.g. 90
    // gives 0.25.
    if (std::fabs(design.anim_hue) > 0.5f) s.hue_turns = design.anim_hue / 360.0f;

    render::Rendered out;
    out.frame_ms = art_frame_ms(art.frame_ms, design.anim_speed);
    out.frames.reserve(art.frames.size());
    // The longer side sets the factor, so the art keeps its aspect ratio and that side is what the
    // 256 cap bounds.
    const std::uint32_t m = std::max(art.w, art.h);

    if (art.smooth) {
        // fmax/fmin drop a not-a-number size in favour of the bounds.
        const float f = std::fmin(256.0f / static_cast<float>(m),
                                  std::fmax(0.05f, scale * design.size / static_cast<float>(m)));
        for (const auto& frame : art.frames) out.frames.push_back(scale_frame_smooth(frame, s, f));
        out.pixelated = false;
    } else {
        // Example: m = 32, scale 1.5, size 32 gives k = round(1.5) = 2; a non-positive or
        // not-a-number product ends up as 1 below.
        std::int32_t k = morlo::saturate_i32(std::round(scale * design.size / static_cast<float>(m)));
        // Never larger than 256 pixels a side, so a 256-wide art stays at 1.
        k = k <= 0 ? 1 : std::min(k, static_cast<std::int32_t>(256 / m));
        for (const auto& frame : art.frames) out.frames.push_back(scale_frame_pixel(frame, s, k));
        out.pixelated = true;
    }
    return out;
}

}  // namespace anim

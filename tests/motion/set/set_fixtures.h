#pragma once
// Frames, palettes and a stand-in texture design for the cursor-set tests.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "motion/canvas.h"
#include "motion/color.h"
#include "motion/kit/arrow.h"
#include "motion/pen.h"
#include "motion/set/set_palette.h"
#include "render/frame/frame.h"
#include "support/cursor_fixtures.h"

namespace set_test {

using Rgba = std::array<std::uint8_t, 4>;

using test_support::solid_frame;

// One row of pixels, in the order given.
inline render::Frame row_frame(const std::vector<Rgba>& pixels) {
    render::Frame f;
    f.width = std::uint32_t(pixels.size());
    f.height = 1;
    for (const Rgba& p : pixels) f.rgba.insert(f.rgba.end(), p.begin(), p.end());
    return f;
}

inline Rgba pixel(const render::Frame& f, std::uint32_t x, std::uint32_t y) {
    const std::uint8_t* p = &f.rgba[(std::size_t(y) * f.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// A palette whose colours are easy to tell apart on a picture.
inline set::SetPalette plain_palette() {
    set::SetPalette p;
    p.base = motion::rgba(128, 128, 128);
    p.light = motion::rgba(255, 255, 255);
    p.dark = motion::rgba(0, 0, 0);
    p.contrast = motion::rgba(0, 0, 255);
    p.accent = motion::rgba(255, 0, 255);
    return p;
}

inline constexpr std::uint32_t texture_early = motion::rgba(0, 255, 0);  // phase below 0.5
inline constexpr std::uint32_t texture_late = motion::rgba(255, 255, 0);  // from 0.5 on

// What the stand-in design saw on its last draw on this thread, and whether
// any draw, on any thread, found the arrow not overridden.
struct TextureDraws {
    std::uint8_t id = 0;
    float scale = 0.0f;
    raster::Point origin;
};
inline thread_local TextureDraws last_texture_draw;
inline std::atomic<bool> texture_saw_plain_arrow{false};

// A hand-drawn design painted onto the arrow, as most textured designs are:
// it fills the arrow silhouette in a colour that follows the phase. With the
// builder's override in place the silhouette is the covering square.
inline void texture_drawer(std::uint8_t id, motion::Canvas& canvas, float t) {
    last_texture_draw = {id, canvas.scale, canvas.origin};
    if (!sig::arrow_override()) texture_saw_plain_arrow = true;
    motion::Pen(canvas).fill(sig::arrow_path(), t < 0.5f ? texture_early : texture_late);
}

inline set::SetPalette textured_palette(std::uint8_t id = 30) {
    set::SetPalette p = plain_palette();
    p.design = id;
    p.draw_texture = texture_drawer;
    return p;
}

inline Rgba rgba_of(std::uint32_t colour) {
    return {motion::red(colour), motion::green(colour), motion::blue(colour), motion::alpha(colour)};
}

}  // namespace set_test

#include "motion/set/badge_roles.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/numbers.h"
#include "base/saturate.h"
#include "motion/canvas.h"
#include "motion/set/paint_role_paths.h"
#include "motion/set/role_drawing.h"
#include "platform/cursor_fit.h"
#include "raster/pixmap.h"

namespace set {

namespace {

// The largest composed frame: what a cursor may be.
constexpr float max_side = 256.0f;

// A still design's frame time at speed 1, and its loop length.
constexpr float still_ms = 34.0f;
constexpr std::uint32_t still_frames = 30;

// Straight RGBA bytes premultiplied the integer way, (c·a + 127) / 255, into
// the top-left corner of the pixmap; what falls outside it is cut off. Over
// a transparent pixmap this is the source-over draw, pixel for pixel.
void place_design_frame(raster::Pixmap& pixmap, const render::Frame& frame) {
    const std::uint32_t w = std::min(frame.width, pixmap.width());
    const std::uint32_t h = std::min(frame.height, pixmap.height());
    if (frame.rgba.size() < std::size_t(frame.width) * frame.height * 4) return;
    std::vector<std::uint8_t>& out = pixmap.data();
    for (std::uint32_t y = 0; y < h; ++y) {
        const std::uint8_t* src = &frame.rgba[std::size_t(y) * frame.width * 4];
        std::uint8_t* dst = &out[std::size_t(y) * pixmap.width() * 4];
        for (std::uint32_t x = 0; x < w; ++x, src += 4, dst += 4) {
            const std::uint32_t a = src[3];
            for (int c = 0; c < 3; ++c) dst[c] = std::uint8_t((src[c] * a + 127) / 255);
            dst[3] = std::uint8_t(a);
        }
    }
}

render::Frame compose_frame(std::uint32_t i, const render::Rendered& design, const BadgeGeometry& g,
                            const SetPalette& set_palette, BadgeDrawing badge) {
    const render::Frame& own = design.frames[i % design.frames.size()];
    const render::Frame& first = design.frames.front();
    auto pixmap = raster::Pixmap::create(g.width, g.height);
    if (!pixmap) return own;
    place_design_frame(*pixmap, own);

    motion::Canvas canvas{std::move(pixmap).value(), {g.cx / g.d, g.cy / g.d}, g.d};
    const float t = float(i) / float(g.frames);
    SetPalette palette = set_palette;
    palette.phase = t;
    const float turns = t * float(g.cycles);
    badge(motion::Pen(canvas), palette, morlo::fract_floor(turns));

    return render::Frame::from_premultiplied(g.width, g.height, canvas.pixmap.take_data(), float(first.hot_x),
                                             float(first.hot_y));
}

}  // namespace

BadgeGeometry badge_geometry(const render::Rendered& design, float size, float anim_speed, float scale) {
    const render::Frame& first = design.frames.front();
    BadgeGeometry g;
    g.d = morlo::saturate(size * scale, 8.0f, 120.0f);
    const float edge = max_side - 0.2f * g.d;
    g.cx = std::min(float(first.hot_x) + 0.62f * g.d, edge);
    g.cy = std::min(float(first.hot_y) + 0.8f * g.d, edge);
    g.width = std::min(morlo::saturate_u32(std::ceil(std::max(g.cx + 0.2f * g.d, float(first.width)))), 256u);
    g.height = std::min(morlo::saturate_u32(std::ceil(std::max(0.2f * g.d + g.cy, float(first.height)))), 256u);

    float loop_ms = still_ms;
    if (design.frames.size() == 1) {
        g.frames = still_frames;
        // A speed that is not a number stays one and ends at 16 ms, as the
        // motion pipeline's frame times do.
        const float speed = anim_speed < 0.1f ? 0.1f : (anim_speed > 5.0f ? 5.0f : anim_speed);
        g.frame_ms = morlo::round_u32(still_ms / speed);
        if (g.frame_ms < 17) g.frame_ms = 16;
    } else {
        g.frames = std::uint32_t(design.frames.size());
        g.frame_ms = design.frame_ms;
        loop_ms = float(design.frame_ms);
    }
    // Not the speed-adjusted time: a still design's badge turns once per loop
    // at any speed.
    g.cycles = std::max(morlo::round_u32(loop_ms * float(g.frames) / 1000.0f), 1u);
    return g;
}

render::Rendered compose_badge_role(const render::Rendered& design, float size, float anim_speed, float scale,
                                    const SetPalette& palette, BadgeDrawing badge) {
    if (design.frames.empty()) return design;
    // A large design at a high scale renders past 256 pixels; cut to fit,
    // it would lose its lower right and could lose its hotspot.
    render::Rendered fitted;
    fitted.frame_ms = design.frame_ms;
    fitted.frames.reserve(design.frames.size());
    for (const render::Frame& frame : design.frames) {
        fitted.frames.push_back(platform::frame_is_sound(frame) ? platform::fit_cursor_frame(frame) : frame);
    }

    const BadgeGeometry g = badge_geometry(fitted, size, anim_speed, scale);
    render::Rendered out;
    out.frame_ms = g.frame_ms;
    out.pixelated = false;
    out.frames.reserve(g.frames);
    for (std::uint32_t i = 0; i < g.frames; ++i) out.frames.push_back(compose_frame(i, fitted, g, palette, badge));
    return out;
}

void draw_busy_badge(const motion::Pen& pen, const SetPalette& palette, float p) {
    const raster::Path disc = circle(0.0f, 0.0f, 0.16f);
    paint_role_paths(pen, std::span(&disc, 1), palette, -0.16f, -0.16f, 0.16f, 0.16f);
    pen.stroke(circle(0.0f, 0.0f, 0.11f), at(palette.contrast, 0.3f), 0.045f);
    const float head = 2.0f * morlo::pi * p - morlo::half_pi;  // straight up at p = 0
    pen.stroke(sig::arc_path28(0.0f, 0.0f, 0.11f, head - 2.0f, head), palette.accent, 0.05f);
    pen.fill(circle(0.11f * std::cos(head), 0.11f * std::sin(head), 0.03f), motion::rgba(255, 255, 255, 240));
}

void draw_help_badge(const motion::Pen& pen, const SetPalette& palette, float p) {
    const float y = 0.018f * std::sin(2.0f * morlo::pi * p);
    const raster::Path disc = circle(0.0f, y, 0.16f);
    paint_role_paths(pen, std::span(&disc, 1), accent_palette(palette, 0.45f), -0.16f, y - 0.16f, 0.16f,
                     y + 0.16f);
    const std::uint32_t a = palette.accent;
    const float accent_luma = 0.2126f * float(motion::red(a)) / 255.0f + 0.7152f * float(motion::green(a)) / 255.0f +
                              0.0722f * float(motion::blue(a)) / 255.0f;
    // Dark on a pale disc, white on a strong one.
    const std::uint32_t glyph = accent_luma > 0.6f ? motion::rgba(30, 30, 36) : motion::rgba(255, 255, 255);
    pen.stroke(sig::help_hook_path(y), glyph, 0.042f);
    pen.fill(circle(0.0f, y + 0.085f, 0.026f), glyph);
}

}  // namespace set

// The drawn roles: their frame geometry, the frame drawing every worker runs,
// the helpers the pictures share, and the pictures of text, busy, precision
// and alternate. The other seven pictures are in resize_move_link.cpp.
//
//   role frame table       geometry and timing per kind
//   render_role            the parallel frame renderer with a role picture,
//                          and the design's hue setting
//   draw_role_frame        one frame: palette phase, Pen, the kind's picture
//   helpers                shine sweep, stroke to outline, crosshair bars
//   pictures 1 … 4         I-beam, busy ring, crosshair, upward arrow

#include "motion/set/role_pictures.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "motion/gradient.h"
#include "motion/frame_renderer.h"
#include "motion/set/paint_role_paths.h"
#include "motion/set/role_drawing.h"
#include "raster/stroke.h"

namespace set {

namespace {

// ---- role frame table ------------------------------------------------------

struct RoleFrames {
    float width, height;      // design units
    float origin_x, origin_y;  // where the hotspot lies
    std::uint32_t frames;
    std::uint32_t base_ms;
};

// Indexed by kind − 1.
constexpr std::array<RoleFrames, 11> role_frames{{
    {0.6f, 1.0f, 0.3f, 0.5f, 40, 50},       // 1 text
    {0.9f, 0.9f, 0.45f, 0.45f, 36, 30},     // 2 busy
    {1.0f, 1.0f, 0.5f, 0.5f, 40, 40},       // 3 precision
    {0.66f, 1.04f, 0.33f, 0.1f, 40, 40},    // 4 alternate
    {1.04f, 1.04f, 0.52f, 0.52f, 40, 40},   // 5 resize north-west–south-east
    {1.04f, 1.04f, 0.52f, 0.52f, 40, 40},   // 6 resize north-east–south-west
    {1.04f, 1.04f, 0.52f, 0.52f, 40, 40},   // 7 resize west–east
    {1.04f, 1.04f, 0.52f, 0.52f, 40, 40},   // 8 resize north–south
    {1.04f, 1.04f, 0.52f, 0.52f, 40, 40},   // 9 move
    {0.92f, 0.92f, 0.46f, 0.46f, 40, 45},   // 10 unavailable
    {1.0f, 1.34f, 0.38f, 0.22f, 40, 40},    // 11 link
}};

morlo::Result<render::Rendered> render_role_frames(std::uint8_t kind, const config::CursorConfig& design,
                                                  float scale, const SetPalette& palette, std::uint32_t workers) {
    return motion::render_frames(
        role_frame_spec(kind), design, scale,
        [kind, palette](motion::Canvas& canvas, float t) { draw_role_frame(kind, canvas, palette, t); }, workers);
}

// ---- pictures 1 … 4 ---------------------------------------------------------

void draw_text(const motion::Pen& pen, const SetPalette& palette, float t) {
    const std::array<raster::Path, 3> beam{
        rounded({{-0.045f, -0.36f}, {0.045f, -0.36f}, {0.045f, 0.36f}, {-0.045f, 0.36f}}, 0.02f),
        rounded({{-0.17f, -0.44f}, {0.17f, -0.44f}, {0.17f, -0.35f}, {-0.17f, -0.35f}}, 0.045f),
        rounded({{-0.17f, 0.35f}, {0.17f, 0.35f}, {0.17f, 0.44f}, {-0.17f, 0.44f}}, 0.045f),
    };
    glow(pen, beam[0], 0.07f, at(palette.accent, 0.45f * breath(t)));
    paint_role_paths(pen, beam, palette, -0.17f, -0.44f, 0.17f, 0.44f);
    // 0.59999996 is 0.7 − 0.1 in single precision.
    const float p = smooth_step((t - 0.1f) / 0.59999996f);
    for (const raster::Path& shape : beam) shine_sweep(pen, shape, p, 0.55f, -0.55f, 0.14f);
}

void draw_busy(const motion::Pen& pen, const SetPalette& palette, float t) {
    const float s = pen.canvas().scale;
    const raster::Path ring = stroke_to_outline(circle(0.0f, 0.0f, 0.27f), 0.13f, s);
    paint_role_paths(pen, std::span(&ring, 1), palette, -0.3f, -0.3f, 0.3f, 0.3f);

    // The head goes once round per loop from the top, hesitating and
    // hurrying, while the tail behind it stretches and shrinks.
    const float a = 2.0f * morlo::pi * t;
    const float head = a - morlo::half_pi - 0.35f * std::sin(a);
    const float length = 1.4f + 0.7f * breath(t);
    const raster::Path arc = sig::arc_path28(0.0f, 0.0f, 0.27f, head - length, head);
    glow(pen, stroke_to_outline(arc, 0.12f, s), 0.05f, at(palette.accent, 0.8f));
    pen.stroke(arc, palette.accent, 0.085f);
    pen.stroke(arc, motion::rgba(255, 255, 255, 120), 0.03f);
    pen.fill(circle(0.27f * std::cos(head), 0.27f * std::sin(head), 0.045f), motion::rgba(255, 255, 255, 235));
}

void draw_precision(const motion::Pen& pen, const SetPalette& palette, float t) {
    const float u = t;
    pen.stroke(circle(0.0f, 0.0f, std::max(0.08f + 0.36f * u, 0.0005f)),
               at(palette.accent, smooth_step(u / 0.1f) * (1.0f - u) * 0.8f), 0.03f);

    const std::array<raster::Path, 4> bars = crosshair_bars(0.042f, 0.12f + 0.03f * breath(t));
    paint_role_paths(pen, bars, palette, -0.4f, -0.4f, 0.4f, 0.4f);

    const raster::Path dot = circle(0.0f, 0.0f, 0.035f);
    glow(pen, dot, 0.05f, at(palette.accent, 0.9f));
    pen.fill(dot, palette.accent);
    pen.stroke(dot, palette.contrast, detail_width(pen.canvas().scale));
}

void draw_alternate(const motion::Pen& pen, const SetPalette& palette, float t) {
    const raster::Path arrow = rounded({{0.0f, 0.0f},
                                        {0.26f, 0.32f},
                                        {0.09f, 0.32f},
                                        {0.09f, 0.86f},
                                        {-0.09f, 0.86f},
                                        {-0.09f, 0.32f},
                                        {-0.26f, 0.32f}},
                                       0.02f);
    paint_role_paths(pen, std::span(&arrow, 1), palette, -0.26f, 0.0f, 0.26f, 0.86f);
    shine_sweep(pen, arrow, smooth_step(std::min(t / 0.6f, 1.0f)), 1.05f, -0.2f, 0.16f);

    // A chevron rises inside the shaft, fading in and out. 0.14999999 and
    // 0.14999998 are 0.35 − 0.2 and 0.9 − 0.75 in single precision.
    const float v = std::clamp((t - 0.2f) / 0.7f, 0.0f, 1.0f);
    const float y = 0.78f - 0.4f * smooth_step(v);
    const float strength = smooth_step((t - 0.2f) / 0.14999999f) * (1.0f - smooth_step((t - 0.75f) / 0.14999998f));
    const raster::Path chevron = sharp({{0.0f, y - 0.05f}, {0.06f, y + 0.01f}, {0.0f, y - 0.02f}, {-0.06f, y + 0.01f}});
    pen.fill_shader_clipped(arrow, chevron, raster::Shader::solid(motion::raster_color(at(palette.accent, strength))));
}

}  // namespace

// ---- role frame table ------------------------------------------------------

motion::FrameSpec role_frame_spec(std::uint8_t kind) {
    const RoleFrames& row = role_frames[kind >= 1 && kind <= role_frames.size() ? kind - 1 : 0];
    motion::FrameSpec spec;
    spec.origin = {row.origin_x, row.origin_y};
    spec.hotspot = spec.origin;
    spec.width = row.width;
    spec.height = row.height;
    spec.frames = row.frames;
    spec.base_ms = row.base_ms;
    return spec;
}

// ---- render_role -------------------------------------------------------------

morlo::Result<render::Rendered> render_role(std::uint8_t kind, const config::CursorConfig& design, float scale,
                                            const SetPalette& palette, std::uint32_t workers) {
    // The palette was taken from the design as shown, its hue setting
    // included, and every finished frame is turned by that hue once more
    // (which brings a texture design, drawn unturned, into line with the
    // design's own frames). So the palette is turned back first, and its
    // colours come out as they were taken. The no-entry sign is not turned at
    // all: it stays red.
    if (kind == kind_unavailable) {
        config::CursorConfig unturned = design;
        unturned.anim_hue = 0.0f;
        return render_role_frames(kind, unturned, scale, palette, workers);
    }
    return render_role_frames(kind, design, scale, hue_turned(palette, -design.anim_hue), workers);
}

// ---- draw_role_frame -----------------------------------------------------------

void draw_role_frame(std::uint8_t kind, motion::Canvas& canvas, const SetPalette& set_palette, float t) {
    SetPalette palette = set_palette;
    palette.phase = t;
    const motion::Pen pen(canvas);
    switch (kind) {
        case kind_text: draw_text(pen, palette, t); break;
        case kind_busy: draw_busy(pen, palette, t); break;
        case kind_precision: draw_precision(pen, palette, t); break;
        case kind_alternate: draw_alternate(pen, palette, t); break;
        case kind_resize_nwse: draw_double_arrow(canvas, palette, t, -45.0f); break;
        case kind_resize_nesw: draw_double_arrow(canvas, palette, t, 45.0f); break;
        case kind_resize_we: draw_double_arrow(canvas, palette, t, 90.0f); break;
        case kind_resize_ns: draw_double_arrow(canvas, palette, t, 0.0f); break;
        case kind_move: draw_move(pen, palette, t); break;
        case kind_unavailable: draw_unavailable(canvas, palette, t); break;
        case kind_link: draw_link(pen, palette, t); break;
        default: break;
    }
}

// ---- helpers -------------------------------------------------------------------

void shine_sweep(const motion::Pen& pen, const raster::Path& path, float p, float from, float to, float w) {
    if (!(p > 0.0f && p < 1.0f)) return;
    const float centre = from + p * (to - from);
    // Signed, so the band's bright middle leads in the direction of travel
    // whichever way it runs.
    const float half = (to - from) / std::max(std::fabs(to - from), 0.0001f) * w;
    const raster::Color clear{1.0f, 1.0f, 1.0f, 0.0f};
    // A refused gradient becomes its first stop, clear white: nothing shows.
    raster::Shader band = motion::linear_shader({0.0f, centre - half}, {0.0f, centre + half},
                                                std::vector<raster::GradientStop>{
                                                    {0.0f, clear},
                                                    {0.5f, raster::Color{1.0f, 1.0f, 1.0f, 0.5882353f}},
                                                    {1.0f, clear},
                                                });
    pen.fill_shader_clipped(path, sharp({{-3.0f, -3.0f}, {3.0f, -3.0f}, {3.0f, 3.0f}, {-3.0f, 3.0f}}),
                            std::move(band));
}

raster::Path stroke_to_outline(const raster::Path& path, float width, float resolution) {
    raster::Stroke stroke;
    stroke.width = width;
    stroke.miter_limit = 4.0f;
    stroke.cap = raster::LineCap::Round;
    stroke.join = raster::LineJoin::Round;
    auto outline = raster::stroke_to_path(path, stroke, std::max(resolution, 4.0f));
    return outline ? std::move(outline).value() : path;
}

std::array<raster::Path, 4> crosshair_bars(float half_width, float gap) {
    const raster::Path top =
        rounded({{-half_width, -0.43f}, {half_width, -0.43f}, {half_width, -gap}, {-half_width, -gap}}, 0.03f);
    return {top, motion::rotate_path(top, 90.0f, 0.0f, 0.0f), motion::rotate_path(top, 180.0f, 0.0f, 0.0f),
            motion::rotate_path(top, 270.0f, 0.0f, 0.0f)};
}

}  // namespace set

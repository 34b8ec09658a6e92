#pragma once
// The eleven roles of a set that are fixed, gently animated pictures in the
// palette's colours: text, busy, precision, alternate (role_pictures.cpp), the
// four resize roles, move, unavailable and link (resize_move_link.cpp).

#include <array>
#include <cstdint>

#include "base/result.h"
#include "config/cursor_config.h"
#include "motion/canvas.h"
#include "motion/pen.h"
#include "motion/frame_spec.h"
#include "motion/set/set_palette.h"
#include "raster/path.h"
#include "render/frame/frame.h"

namespace set {

// Role kinds are positions in a CursorSet; these are the drawn ones.
inline constexpr std::uint8_t kind_text = 1;
inline constexpr std::uint8_t kind_busy = 2;
inline constexpr std::uint8_t kind_precision = 3;
inline constexpr std::uint8_t kind_alternate = 4;
inline constexpr std::uint8_t kind_resize_nwse = 5;
inline constexpr std::uint8_t kind_resize_nesw = 6;
inline constexpr std::uint8_t kind_resize_we = 7;
inline constexpr std::uint8_t kind_resize_ns = 8;
inline constexpr std::uint8_t kind_move = 9;
inline constexpr std::uint8_t kind_unavailable = 10;
inline constexpr std::uint8_t kind_link = 11;

// The frame geometry of picture kind 1 … 11 (hotspot at the origin); kind 1's
// for any other.
motion::FrameSpec role_frame_spec(std::uint8_t kind);

// All frames of picture `kind` for the design's size, speed and hue at the
// scale, drawn on `workers` frame workers and finished like every motion
// frame: hue-rotated by anim_hue when that is more than half a degree, the
// no-entry sign excepted. The palette's colours are those the pictures show
// whatever the hue (it is turned back before drawing); a texture design
// shows turned, as the design's own frames do.
morlo::Result<render::Rendered> render_role(std::uint8_t kind, const config::CursorConfig& design, float scale,
                                            const SetPalette& palette, std::uint32_t workers);

// Frame phase t of picture `kind` onto a transparent canvas of the kind's
// geometry, with the palette's phase set to t. What each frame worker runs.
void draw_role_frame(std::uint8_t kind, motion::Canvas& canvas, const SetPalette& palette, float t);

// A gloss band moving over the shape: nothing unless 0 < p < 1; otherwise a
// band 2w high (in the Pen's y) centred at from + p·(to − from), clipped to
// the path.
void shine_sweep(const motion::Pen& pen, const raster::Path& path, float p, float from, float to, float w);

// The outline of the path's stroke (round caps and joins) as a fillable
// path, flattened finely enough for `resolution` pixels per unit; a copy of
// the path when the stroke cannot be made.
raster::Path stroke_to_outline(const raster::Path& path, float width, float resolution);

// The precision picture's bars, top, right, bottom, left: each reaches from
// the gap g out to 0.43 and is 2·half_width wide.
std::array<raster::Path, 4> crosshair_bars(float half_width, float gap);

// The resize picture: a double arrow, upright at 0°, turned clockwise by
// positive degrees about the hotspot.
void draw_double_arrow(motion::Canvas& canvas, const SetPalette& palette, float t, float degrees);

// Kinds 9, 10 and 11 (resize_move_link.cpp).
void draw_move(const motion::Pen& pen, const SetPalette& palette, float t);
void draw_unavailable(motion::Canvas& canvas, const SetPalette& palette, float t);
void draw_link(const motion::Pen& pen, const SetPalette& palette, float t);

}  // namespace set

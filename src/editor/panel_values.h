#pragma once
// The arithmetic behind the editor's controls, apart from their drawing:
// the preview's frame, zooms that fit a box, speed in frames per second,
// opacity in percent, the swatches' colour rule and the page's small texts.

#include <array>
#include <cstdint>
#include <string>

#include "config/pixel_art.h"
#include "config/rgba.h"

namespace editor {

// The frame the preview shows at input time t seconds (below 0 counts as 0):
// floor(t · 1000 / max(frame_ms, 1)) mod n; 0 without frames.
std::size_t preview_index(double t, std::size_t n, std::uint32_t frame_ms);

// The zoom that fits an art of w × h into a square box of `side` points:
// min(side / w, side / h), floored to a whole number when it is at least 1.
float fit_zoom(float side, std::uint32_t w, std::uint32_t h);

// "Speed": round(1000 / max(frame_ms, 1)) shown; a chosen fps stores
// round(1000 / fps) ms.
float fps_of(std::uint32_t frame_ms);
std::uint32_t frame_ms_of(float fps);

// "Opacity": a / 255 × 100 shown; a chosen percentage stores
// round(p / 100 × 255) clamped to 0 … 255.
float opacity_of(std::uint8_t alpha);
std::uint8_t alpha_of(float percent);

// A click on a swatch: its red, green and blue; its alpha when below 255,
// else the current alpha, except that an invisible colour becomes alpha 1.
config::Rgba pick_swatch(config::Rgba current, config::Rgba swatch);

// The 28 colours of the palette, all opaque.
extern const std::array<config::Rgba, 28> palette;

// "#RRGGBB" in upper case.
std::string hex_text(config::Rgba c);

// "14 × 20 pixels · 1 frame", "256 × 256 canvas · 3 frames".
std::string art_info_line(const config::PixelArt& art);

// The touch-ups' thickness kept in the mode's range: at most 16 in
// Drawing mode, 3 in Pixel art.
float max_thickness(bool smooth);

}  // namespace editor

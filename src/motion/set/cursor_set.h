#pragma once
// A matching picture for each of the 14 system cursor roles, drawn in the
// style of one design: what "All cursor types" installs.

#include <cstdint>
#include <utility>
#include <vector>

#include "base/result.h"
#include "config/cursor_config.h"
#include "motion/set/set_palette.h"
#include "platform/cursor_roles.h"
#include "render/frame/frame.h"

namespace set {

// One entry per role, in role order, normal first; an entry's position is its
// role kind.
using CursorSet = std::vector<std::pair<platform::CursorRole, render::Rendered>>;

// Renders the design itself, takes the palette from its first frame and
// draws every role: normal is the design's own render unchanged, text …
// link are pictures in the palette's colours (textured with the design for
// some hand-drawn designs), working in background and help are the design
// with a badge. A render error of the design is passed on unchanged. The
// pictures are drawn on `workers` frame workers (1 … 16); the pixels do not
// depend on how many.
morlo::Result<CursorSet> build_cursor_set(const config::CursorConfig& design, float scale, std::uint32_t workers);

// The same on motion::thread_frame_workers() workers.
morlo::Result<CursorSet> build_cursor_set(const config::CursorConfig& design, float scale);

// The palette's design byte for the design: its Sig id when the design is
// drawn as that hand-drawn design (no pixel art in front of it) and it may
// texture the role shapes, otherwise plain_fill.
std::uint8_t texture_design(const config::CursorConfig& design);

// The 14 roles from the design's settings (size, speed, hue), its own render
// and the palette, in role order.
morlo::Result<CursorSet> render_roles(const config::CursorConfig& design, const render::Rendered& own, float scale,
                                      const SetPalette& palette, std::uint32_t workers);

}  // namespace set

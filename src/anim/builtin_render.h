#pragma once
// The frame pipeline of the built-in pixel animations: draw each frame at the
// kind's own size, add the outline and drop shadow its row asks for, shift
// the hue, enlarge by a whole factor with hard edges.

#include <cstdint>
#include <optional>
#include <vector>

#include "anim/builtin_table.h"
#include "anim/pixel_grid.h"
#include "config/cursor_config.h"
#include "config/design_enums.h"
#include "render/frame/frame.h"

namespace anim {

// Every frame of `kind` at `scale` (device pixels per design point), sized
// by the design's `size` against the kind's grid height, timed by its
// `anim_speed`, recoloured by its `anim_hue`. Pixelated. Cannot fail.
render::Rendered render_builtin(config::Anim kind, const config::CursorConfig& design, float scale);

// The kind's frames at its own size, outline and shadow added, in frame order.
std::vector<PixelGrid> build_frames(const BuiltinKind& kind);

// One pipeline grid to a cursor frame: hue rotation by `hue_turns` when
// given, then enlargement by k with the kind's hotspot.
render::Frame scale_builtin_frame(PixelGrid grid, const BuiltinKind& kind, std::int32_t k,
                                  std::optional<float> hue_turns);

// The whole enlargement factor: round(scale × size / grid height), at least 1,
// and small enough that neither side passes 256 pixels.
std::int32_t builtin_factor(const BuiltinKind& kind, float size, float scale);

// The base frame time divided by the speed (kept to 0.1 … 5), rounded, kept
// to 16 … 2000 ms.
std::uint32_t builtin_frame_ms(std::uint32_t ms, float anim_speed);

}  // namespace anim

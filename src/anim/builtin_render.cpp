/*
 * Turns a table row into finished cursor frames. build_frames draws every frame into a fresh
 * transparent grid of the row's size, then adds the outline and shadow its flags ask for.
 * render_builtin fixes one enlargement factor and one optional hue shift, scales every grid with
 * them through scale_builtin_frame, and takes the frame time from the row's base time and the
 * design's speed.
 */
#include "anim/builtin_render.h"

#include <algorithm>
#include <cmath>

#include "anim/grid_paint.h"
#include "base/saturate.h"

namespace anim {

std::vector<PixelGrid> build_frames(const BuiltinKind& kind) {
    std::vector<PixelGrid> frames;
    frames.reserve(kind.frames);
    for (std::uint32_t i = 0; i < kind.frames; ++i) {
        PixelGrid grid(kind.w, kind.h);
        // i / frames in single precision: 0 ≤ t < 1, so the loop closes seamlessly.
        kind.draw(grid, static_cast<float>(i) / static_cast<float>(kind.frames), i);
        // The outline goes on first, so the shadow step sees the outlined shape.
        if (kind.outline) add_outline(grid, outline_color);
        if (kind.shadow) add_drop_shadow(grid);
        frames.push_back(std::move(grid));
    }
    return frames;
}

render::Frame scale_builtin_frame(PixelGrid grid, const BuiltinKind& kind, std::int32_t k,
                                  std::optional<float> hue_turns) {
    if (hue_turns) shift_hue(grid, *hue_turns);
    return scale_nearest(grid, k, kind.hot_x, kind.hot_y, kind.tip());
}

std::int32_t builtin_factor(const BuiltinKind& kind, float size, float scale) {
    // Sized by the grid's height, not its larger side, so arrows of every
    // kind stand equally tall.
    float r = std::round(scale * size / static_cast<float>(kind.h));
    if (!(r >= 1.0f)) r = 1.0f;  // not-a-number counts as below 1
    // Integer division keeps the larger side within 256: a 21 × 22 grid allows 256 / 22 = 11,
    // giving 242 pixels; scale 2, size 32 on a 20-row grid asks for round(3.2) = 3.
    const std::int32_t limit = 256 / std::max(kind.w, kind.h);
    return std::max(std::min(morlo::saturate_i32(r), limit), 1);
}

std::uint32_t builtin_frame_ms(std::uint32_t ms, float anim_speed) {
    const float speed = std::clamp(anim_speed, 0.1f, 5.0f);
    // Base 55 ms at speed 2 is 27.5, rounded to 28; speed 0.01 counts as 0.1, so 55 becomes 550.
    return std::clamp(morlo::saturate_u32(std::round(static_cast<float>(ms) / speed)), 16u, 2000u);
}

render::Rendered render_builtin(config::Anim kind, const config::CursorConfig& design, float scale) {
    const BuiltinKind& row = builtin_kind(kind);
    const std::int32_t k = builtin_factor(row, design.size, scale);
    std::optional<float> hue_turns;
    // Offsets within half a degree skip the rotation; 90 degrees becomes 0.25 turns.
    if (std::fabs(design.anim_hue) > 0.5f) hue_turns = design.anim_hue / 360.0f;

    render::Rendered out;
    std::vector<PixelGrid> grids = build_frames(row);
    out.frames.reserve(grids.size());
    for (PixelGrid& grid : grids) out.frames.push_back(scale_builtin_frame(std::move(grid), row, k, hue_turns));
    out.frame_ms = builtin_frame_ms(row.ms, design.anim_speed);
    out.pixelated = true;
    return out;
}

}  // namespace anim

/*
 * Frame-level edits of the art. Most operations check their preconditions, push one undo snapshot,
 * and then either bump `revision` for whole-art changes or call pixels_changed for changes to the
 * current frame alone. Those that change the frame list, its order or the canvas also end the
 * drag. shift_pixels and rotate_pixels_cw build a new frame, leaving zeros wherever no source
 * pixel lands, and callers assign that result back.
 */
#include "editor/frame_ops.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "editor/adjust/content.h"
#include "editor/history.h"

namespace editor {
namespace {

bool has_current(const EditorState& state) { return state.frame < state.art.frames.size(); }

// The frame list, its order or the canvas is about to change: a drag's base
// would no longer belong to the current frame.
void end_drag(EditorState& state) { state.drag = std::monostate{}; }

}  // namespace

bool frames_fit(const EditorState& state, std::size_t count) {
    // Checking that size is no larger than max_frames first, then subtracting, means size + count
    // can never overflow and the difference can never wrap.
    return state.art.frames.size() <= max_frames && count <= max_frames - state.art.frames.size();
}

void add_frame(EditorState& state, bool duplicate) {
    if (!has_current(state) || !frames_fit(state, 1)) return;
    push_undo(state);
    end_drag(state);
    const std::size_t n = std::size_t(state.art.w) * state.art.h;
    // A blank frame is n zero pixels, the same size as the other frames.
    config::PixelFrame frame = duplicate ? state.art.frames[state.frame] : config::PixelFrame(n, 0);
    state.art.frames.insert(state.art.frames.begin() + std::ptrdiff_t(state.frame + 1), std::move(frame));
    state.frame += 1;
    state.revision += 1;
}

void delete_frame(EditorState& state) {
    if (state.art.frames.size() <= 1 || !has_current(state)) return;
    push_undo(state);
    end_drag(state);
    state.art.frames.erase(state.art.frames.begin() + std::ptrdiff_t(state.frame));
    // The next frame slides into the deleted one's slot. When the last frame was deleted, the
    // index is clamped to the new last.
    state.frame = std::min(state.frame, state.art.frames.size() - 1);
    state.revision += 1;
}

void move_frame(EditorState& state, int direction) {
    if (!has_current(state) || direction == 0) return;
    // Only the sign of direction counts; either way the move is one step.
    if (direction < 0 ? state.frame == 0 : state.frame + 1 >= state.art.frames.size()) return;
    const std::size_t target = direction < 0 ? state.frame - 1 : state.frame + 1;
    push_undo(state);
    end_drag(state);
    std::swap(state.art.frames[state.frame], state.art.frames[target]);
    state.frame = target;
    state.revision += 1;
}

void reverse_frames(EditorState& state) {
    if (state.art.frames.size() <= 1 || !has_current(state)) return;
    push_undo(state);
    end_drag(state);
    std::reverse(state.art.frames.begin(), state.art.frames.end());
    // Example: with 5 frames and frame 1 current, that picture is now at 5 − 1 − 1 = 3.
    state.frame = state.art.frames.size() - 1 - state.frame;
    state.revision += 1;
}

void ping_pong_frames(EditorState& state) {
    const std::size_t n = state.art.frames.size();
    if (n <= 2 || !frames_fit(state, n - 2)) return;
    push_undo(state);
    end_drag(state);
    // Reserving 2n − 2 up front keeps push_back from reallocating while it copies an element of
    // the same vector. Example: n = 4 appends frames 2 then 1.
    state.art.frames.reserve(2 * n - 2);
    for (std::size_t i = n - 2; i >= 1; --i) state.art.frames.push_back(state.art.frames[i]);
    state.revision += 1;
}

void flip_vertical(EditorState& state) {
    if (!has_current(state)) return;
    push_undo(state);
    config::PixelFrame& f = current_frame(state);
    const std::uint32_t w = state.art.w, h = state.art.h;
    if (f.size() != std::size_t(w) * h) return;
    for (std::uint32_t y = 0; y < h / 2; ++y)
        std::swap_ranges(f.begin() + std::ptrdiff_t(std::size_t(y) * w),
                         f.begin() + std::ptrdiff_t(std::size_t(y + 1) * w),
                         f.begin() + std::ptrdiff_t(std::size_t(h - 1 - y) * w));
    pixels_changed(state);
}

void flip_horizontal(EditorState& state) {
    if (!has_current(state)) return;
    push_undo(state);
    config::PixelFrame& f = current_frame(state);
    const std::uint32_t w = state.art.w, h = state.art.h;
    if (f.size() != std::size_t(w) * h) return;
    for (std::uint32_t y = 0; y < h; ++y) {
        const auto row = f.begin() + std::ptrdiff_t(std::size_t(y) * w);
        std::reverse(row, row + w);
    }
    pixels_changed(state);
}

config::PixelFrame rotate_pixels_cw(const config::PixelFrame& frame, std::uint32_t w, std::uint32_t h) {
    const std::size_t n = std::size_t(w) * h;
    config::PixelFrame out(n, 0);
    if (frame.size() < n) return out;
    // New (x', y') of an h-wide frame is old (y', h − 1 − x').
    for (std::size_t i = 0; i < n; ++i) {
        // i walks the h-wide output row by row, with x' = i % h and y' = i / h. Example with w =
        // 3, h = 2: i = 0 reads old (0, 1), so the bottom-left cell becomes the top-left.
        const std::size_t x = i / h, y = h - 1 - i % h;
        out[i] = frame[y * w + x];
    }
    return out;
}

void rotate_quarter_turn(EditorState& state) {
    if (state.art.w == 0 || state.art.h == 0) return;
    push_undo(state);
    end_drag(state);
    config::PixelArt& art = state.art;
    // Every frame turns, not only the current one, because w and h are shared by all frames.
    for (config::PixelFrame& f : art.frames) f = rotate_pixels_cw(f, art.w, art.h);
    // A click point below the picture counts as on its last row.
    const std::uint32_t y = std::min(art.hotspot[1], art.h - 1);
    art.hotspot = {art.h - 1 - y, art.hotspot[0]};
    std::swap(art.w, art.h);
    state.revision += 1;
}

config::PixelFrame shift_pixels(const config::PixelFrame& frame, std::uint32_t w, std::uint32_t h, std::int32_t dx,
                                std::int32_t dy) {
    const std::size_t n = std::size_t(w) * h;
    config::PixelFrame out(n, 0);
    if (frame.size() < n) return out;
    // Signed 64-bit coordinates let y − dy and x − dx go below zero or past the size without
    // wrapping, for any int32 shift.
    for (std::int64_t y = 0; y < std::int64_t{h}; ++y) {
        const std::int64_t sy = y - dy;
        if (sy < 0 || sy >= std::int64_t{h}) continue;
        for (std::int64_t x = 0; x < std::int64_t{w}; ++x) {
            const std::int64_t sx = x - dx;
            if (sx < 0 || sx >= std::int64_t{w}) continue;
            out[std::size_t(y) * w + std::size_t(x)] = frame[std::size_t(sy) * w + std::size_t(sx)];
        }
    }
    return out;
}

void move_frame_content(EditorState& state, std::int32_t dx, std::int32_t dy) {
    if (!has_current(state)) return;
    push_undo(state);
    config::PixelFrame& f = current_frame(state);
    // Negated in 64 bits: −INT32_MIN does not fit 32.
    const auto opposite = [](std::int32_t v) {
        return std::int32_t(std::clamp<std::int64_t>(-std::int64_t{v}, INT32_MIN, INT32_MAX));
    };
    // shift_pixels makes new (x, y) equal old (x − d), so negating the step gives new (x, y) = old
    // (x + dx, y + dy).
    f = shift_pixels(f, state.art.w, state.art.h, opposite(dx), opposite(dy));
    pixels_changed(state);
}

std::int32_t content_move_step(bool smooth) { return smooth ? 4 : 1; }

void center_on_canvas(EditorState& state) {
    config::PixelArt& art = state.art;
    std::optional<adjust::Bounds> all;
    // Builds the union of every frame's content box; frames with no content are skipped.
    for (const config::PixelFrame& f : art.frames) {
        const auto b = adjust::content_bounds(f, art.w, art.h);
        if (!b) continue;
        if (!all) all = b;
        all->min_x = std::min(all->min_x, b->min_x), all->max_x = std::max(all->max_x, b->max_x);
        all->min_y = std::min(all->min_y, b->min_y), all->max_y = std::max(all->max_y, b->max_y);
    }
    if (!all) return;
    const std::int64_t bw = std::int64_t{all->max_x} - all->min_x + 1, bh = std::int64_t{all->max_y} - all->min_y + 1;
    // Example: w = 32 and content spanning x 4 … 9 (bw = 6) give dx = (32 − 6) / 2 − 4 = 9, which
    // moves the content to 13 … 18.
    const std::int64_t dx = (std::int64_t{art.w} - bw) / 2 - all->min_x;
    const std::int64_t dy = (std::int64_t{art.h} - bh) / 2 - all->min_y;
    if (dx == 0 && dy == 0) return;
    push_undo(state);
    end_drag(state);
    for (config::PixelFrame& f : art.frames)
        f = shift_pixels(f, art.w, art.h, std::int32_t(dx), std::int32_t(dy));
    // The click point moves by the same amount and is clamped into the canvas.
    art.hotspot = {std::uint32_t(std::clamp<std::int64_t>(art.hotspot[0] + dx, 0, art.w - 1)),
                   std::uint32_t(std::clamp<std::int64_t>(art.hotspot[1] + dy, 0, art.h - 1))};
    state.revision += 1;
}

void center_click_point(EditorState& state) {
    if (!has_current(state)) return;
    push_undo(state);
    const config::PixelArt& art = state.art;
    const auto b = adjust::content_bounds(art.frames[state.frame], art.w, art.h);
    // Midpoints round down: content spanning x 4 … 9 gives 6, and a 32-wide frame with no content
    // gives 15.
    state.art.hotspot = b ? std::array<std::uint32_t, 2>{(b->min_x + b->max_x) / 2, (b->min_y + b->max_y) / 2}
                          : std::array<std::uint32_t, 2>{(art.w - 1) / 2, (art.h - 1) / 2};
    state.revision += 1;
}

}  // namespace editor

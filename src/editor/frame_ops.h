#pragma once
// Operations on the frames of the edited art as a whole: adding, deleting
// and reordering frames, flips, the quarter turn, moving the picture, and
// centring the art and the click point. Each is one undo step.

#include <cstdint>

#include "config/pixel_art.h"
#include "editor/editor_state.h"

namespace editor {

// Whether `count` more frames fit under max_frames.
bool frames_fit(const EditorState& state, std::size_t count);

// "Frame" (blank) or "Duplicate": a new frame after the current one, which
// becomes current. Nothing at max_frames.
void add_frame(EditorState& state, bool duplicate);

// "Delete this frame": the next frame becomes current (the new last when the
// last was deleted). Nothing with one frame.
void delete_frame(EditorState& state);

// "Move frame left" (-1) and "Move frame right" (+1): swaps the current frame
// with its neighbour and follows it. Nothing past either end.
void move_frame(EditorState& state, int direction);

// "Reverse order": the same picture stays current. Nothing with one frame.
void reverse_frames(EditorState& state);

// "Play forwards then back": appends frames n − 2 … 1, so ABCD plays
// ABCDCB. Nothing with two frames or fewer, or when the result would pass
// max_frames.
void ping_pong_frames(EditorState& state);

// "Flip upside down" and "Flip left to right" of the current frame; the
// click point stays.
void flip_vertical(EditorState& state);
void flip_horizontal(EditorState& state);

// One w × h frame turned clockwise into an h × w one.
config::PixelFrame rotate_pixels_cw(const config::PixelFrame& frame, std::uint32_t w, std::uint32_t h);

// "Rotate a quarter turn (whole cursor)": every frame turns clockwise, the
// canvas changes shape with it and the click point follows.
void rotate_quarter_turn(EditorState& state);

// The frame with its picture moved by (dx, dy): new (x, y) is old
// (x − dx, y − dy), transparent where that lies off the canvas.
config::PixelFrame shift_pixels(const config::PixelFrame& frame, std::uint32_t w, std::uint32_t h, std::int32_t dx,
                                std::int32_t dy);

// "Move left" (+step, 0), "Move right" (−step, 0), "Move up" (0, +step),
// "Move down" (0, −step) of the current frame: new (x, y) is old
// (x + dx, y + dy); what leaves the canvas is lost.
void move_frame_content(EditorState& state, std::int32_t dx, std::int32_t dy);

// The step of those moves: 1 cell in Pixel art, 4 in Drawing mode.
std::int32_t content_move_step(bool smooth);

// "Center on canvas": every frame moves together so the content of all of
// them sits in the middle; the click point moves along. Nothing when there
// is no content or it is centred already.
void center_on_canvas(EditorState& state);

// "Center": the click point goes to the middle of the current frame's
// content, or of the canvas when the frame has none.
void center_click_point(EditorState& state);

}  // namespace editor

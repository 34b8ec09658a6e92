#pragma once
// The undo and redo history, loading another art, the saved marker and the
// recent colours.

#include "config/pixel_art.h"
#include "editor/editor_state.h"

namespace editor {

// The history keeps at most this many steps, and drops the oldest while it
// holds more than this many bytes of pixels, down to the newest ten.
inline constexpr std::size_t undo_limit = 150;
inline constexpr std::uint64_t undo_byte_limit = 160ull << 20;
inline constexpr std::size_t undo_kept_always = 10;

// Records the art as it is before an edit; clears the redo history.
void push_undo(EditorState& state);

// One step back or forward; nothing on an empty history. A drag in progress
// ends first: its base belongs to the art being replaced.
void undo(EditorState& state);
void redo(EditorState& state);

// Replaces the edited art (an undoable step); the new art counts as saved
// and frame 0 is shown. An art that is not valid is refused: nothing
// changes and the result is false.
bool load_art(EditorState& state, config::PixelArt art);

// The current art is what My cursors holds now.
void mark_saved(EditorState& state);

// True while `saved` equals `art`: the save button then reads "Saved to My
// cursors". The frames are compared only when a revision moved since the
// last answer, and then frame by frame, a shared buffer counting as equal
// without a look at its pixels.
bool is_saved(EditorState& state);

// Puts `color` at the front of the recent colours: at most 10, no repeats,
// never a transparent one.
void remember_color(EditorState& state);

}  // namespace editor

#pragma once
// Below the canvas: the animated preview, the two actual-size tiles, the
// frame buttons and the strip of frame thumbnails, in a rounded panel.

#include "editor/editor_state.h"

namespace editor {

// The whole row at the available width, in its panel frame.
void live_preview_panel(EditorState& state, double time);

// "Frame", "Duplicate", delete, move left and right, "More frame options".
void frame_buttons(EditorState& state);

// "Reverse order" and "Play forwards then back".
void frame_options_menu(EditorState& state);

// The hover text of the buttons that add frames once the art is full.
inline constexpr const char* frames_full_text = "Up to 256 frames";

}  // namespace editor

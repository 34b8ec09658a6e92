#pragma once
// The toolbar at the right end of the canvas header, and its two menus.

#include <imgui.h>

#include "editor/editor_state.h"

namespace editor {

// Laid out right to left from `right_middle` (the row's right end, at its
// vertical middle): redo, undo, clear, the flips, the quarter turn, "Move"
// and the background menu. Returns the toolbar's left edge.
float toolbar(EditorState& state, bool smooth, ImVec2 right_middle);

// "Checkerboard", "Light background", "Dark background".
void background_menu(CanvasBackground& background);

// "Center on canvas", then the four moves by 1 cell (Pixel art) or 4.
void move_menu(EditorState& state, bool smooth);

}  // namespace editor

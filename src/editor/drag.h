#pragma once
// Redrawing the press-and-drag action in progress into the current frame.

#include "editor/editor_state.h"

namespace editor {

// Draws the drag into the current frame: a shape or a Drawing-mode stroke
// anew from the frame as it was at the press, a Pixel-art stroke by its
// newest segment. A drag whose base does not fit the current frame (the
// art was replaced or resized under it) is ended without drawing.
void apply_drag(EditorState& state);

}  // namespace editor

#pragma once
// The editor page: its side panels and its canvas.

#include <imgui.h>

#include <functional>
#include <vector>

#include "editor/editor_state.h"
#include "editor/picture_import.h"
#include "editor/shortcuts.h"
#include "editor/start_from.h"
#include "theme/texture.h"

namespace editor {

enum class PageAction : int { None = 0, Save = 1, SaveAndUse = 2 };

// What the page reaches outside the editor: the open-file dialog of
// "Import" and a thread to read the picture on, the still-shape renderer of "Start from" and the built-in
// cursors it lists (asked for only while the list shows).
struct PageServices {
    ChooseFile choose_file;
    // Runs the reading of an imported picture on a thread of its own; none
    // reads it at once.
    Spawn spawn;
    RenderShape render_shape;
    std::function<std::vector<BuiltinCursor>()> builtin_cursors;
};

// The side content of the editor page; reports which save button was pressed.
PageAction editor_page(EditorState& state, const PageServices& services);

// What the canvas needs of the window in one frame.
struct CanvasFrame {
    theme::TextureSink* sink = nullptr;  // the frames' textures; none draws without them
    double time = 0;                     // the toolkit's input time, seconds
    std::vector<KeyPress> keys;          // this frame's key presses; the shortcuts consume theirs
};

// The canvas, drawn into the whole region available, with the user's input on it.
void canvas_view(EditorState& state, CanvasFrame& in);

}  // namespace editor

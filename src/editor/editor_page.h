#pragma once
// The editor page: its side panels and its canvas.

#include <imgui.h>

#include "editor/editor_state.h"

namespace editor {

enum class PageAction : int { None = 0, Save = 1, SaveAndUse = 2 };

// The side content of the editor page; reports which save button was pressed.
PageAction editor_page(EditorState& state);

// The canvas, drawn into the whole area given, with the user's input on it.
void canvas_view(EditorState& state, ImVec2 min, ImVec2 max);

}  // namespace editor

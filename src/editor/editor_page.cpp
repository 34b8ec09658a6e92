#include "editor/editor_page.h"

namespace editor {

// The panels and the canvas arrive with the editor's own pieces of work; until
// then the page shows nothing and asks for nothing.
PageAction editor_page(EditorState&) { return PageAction::None; }

void canvas_view(EditorState&, ImVec2, ImVec2) {}

}  // namespace editor

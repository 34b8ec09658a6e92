#pragma once
// The tool tiles of the Tools panel.

#include <span>

#include "editor/editor_state.h"

namespace editor {

// One row of tiles, `width` × 54 each, `gap` apart; a click chooses the tool.
void tool_tiles(std::span<const EditorTool> row, float width, float gap, bool smooth, EditorTool& tool);

}  // namespace editor

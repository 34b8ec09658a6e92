#pragma once
// The tools each mode offers, in display order, and what each tool tile shows.

#include <string>
#include <string_view>
#include <vector>

#include "editor/editor_state.h"

namespace editor {

// Pencil/Brush, Pen, Eraser, Fill, Picker, Click pt, Line, Box, Circle,
// Triangle, Star; the Pen only in Drawing mode.
std::vector<EditorTool> tools_for_mode(bool smooth);

struct ToolTile {
    std::string_view label;
    const char* icon;  // a glyph of the icon font
    std::string_view tooltip;
    char key;
};

ToolTile tool_tile(EditorTool tool, bool smooth);

// The tile's hover text: "{tooltip}  ({key})".
std::string tool_hover_text(EditorTool tool, bool smooth);

// Tiles per row of the Tools panel (5 for ten tools, 6 for eleven) and the
// width of one with 6-point gaps, floored to a whole point.
std::size_t tools_per_row(std::size_t tools);
float tool_tile_width(float available, std::size_t per_row);

}  // namespace editor

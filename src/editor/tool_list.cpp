/*
 * Lists each mode's tools and describes each tool's tile: its label, icon, tooltip and shortcut
 * letter. The same tool shows differently by mode; the Pencil becomes "Brush" in Drawing mode.
 * tools_per_row and tool_tile_width lay out the Tools panel from the tool count and the space
 * available.
 */
#include "editor/tool_list.h"

#include <cmath>

#include "theme/icons.h"

namespace editor {

std::vector<EditorTool> tools_for_mode(bool smooth) {
    using T = EditorTool;
    std::vector<EditorTool> tools{T::Pencil, T::Pen,  T::Eraser, T::Fill,     T::Picker, T::ClickPoint,
                                  T::Line,   T::Box,  T::Circle, T::Triangle, T::Star};
    // Removes the Pen at index 1, which leaves ten tools in Pixel art mode.
    if (!smooth) tools.erase(tools.begin() + 1);
    return tools;
}

ToolTile tool_tile(EditorTool tool, bool smooth) {
    namespace icon = theme::icon;
    switch (tool) {
        case EditorTool::Pencil:
            // The Pencil keeps its key B in both modes, but its name, icon and tooltip change with
            // the mode.
            if (smooth) return {"Brush", icon::paint_brush, "Paint smooth strokes. Right-click erases.", 'B'};
            return {"Pencil", icon::pencil, "Draw pixels. Right-click erases.", 'B'};
        case EditorTool::Pen:
            return {"Pen", icon::pen_nib, "Crisp, hard-edged lines with no blur. Right-click erases.", 'P'};
        case EditorTool::Eraser: return {"Eraser", icon::eraser, "Erase to transparent.", 'E'};
        case EditorTool::Fill: return {"Fill", icon::paint_bucket, "Fill an area of the same color.", 'G'};
        case EditorTool::Picker: return {"Picker", icon::eyedropper, "Click to grab a color.", 'I'};
        case EditorTool::Line: return {"Line", icon::line_segment, "Drag a straight line. Shift snaps to 45\xc2\xb0.", 'L'};
        case EditorTool::Box: return {"Box", icon::square, "Drag a box. Shift makes a square.", 'R'};
        case EditorTool::Circle: return {"Circle", icon::circle, "Drag a circle or oval. Shift makes a circle.", 'O'};
        case EditorTool::Triangle: return {"Triangle", icon::triangle, "Drag a triangle. Shift keeps it even.", 'T'};
        case EditorTool::Star: return {"Star", icon::star, "Drag a star. Shift keeps it even.", 'S'};
        case EditorTool::ClickPoint:
            return {"Click pt", icon::crosshair, "Click the point that does the clicking (the red cross).", 'H'};
    }
    // Reached only for a value outside the listed tools: an empty tile with a blank key.
    return {"", "", "", ' '};
}

std::string tool_hover_text(EditorTool tool, bool smooth) {
    const ToolTile t = tool_tile(tool, smooth);
    // For example: "Erase to transparent.  (E)".
    return std::string(t.tooltip) + "  (" + t.key + ")";
}

// Ten tools give 5 per row, eleven give 6, so each mode fills two rows.
std::size_t tools_per_row(std::size_t tools) { return tools > 10 ? 6 : 5; }

float tool_tile_width(float available, std::size_t per_row) {
    // Subtracts the 6-point gaps between tiles, then floors the share. With 320 points and 5 per
    // row, (320 − 24) / 5 = 59.2 gives 59.
    return std::floor((available - 6.0f * float(per_row - 1)) / float(per_row));
}

}  // namespace editor

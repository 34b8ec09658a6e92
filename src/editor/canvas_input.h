#pragma once
// The canvas without the toolkit: how big a cell is, where the art sits in
// its area, and what the mouse does to the art in one displayed frame. The
// drawing layer (canvas_view.cpp) reads the mouse once, hands it here and
// paints what the state then holds.

#include <cstdint>
#include <optional>

#include "editor/editor_state.h"
#include "raster/transform.h"

namespace editor {

// Room under the art kept for the live preview and the frame strip, points.
inline constexpr float preview_room = 150;
// The art's area is never lower than this, points.
inline constexpr float min_canvas_area_height = 120;
// A Drawing-mode art at this many points per cell or more shows crisp.
inline constexpr float fine_cell_size = 1.75f;

// Points per cell for an art of w × h cells in W × H points of room:
// fit = min(W / w, (H − 150) / h); Pixel art floors it into 3 … 40, Drawing
// mode keeps the fraction within 0.5 … 40.
float cell_size(bool smooth, float room_w, float room_h, std::uint32_t w, std::uint32_t h);

// Where the art lies: its area (the region the mouse and the painting are
// clipped to) and the art's rectangle centred in it, every edge on a whole
// point; cell (i, j) starts at (x0 + i·cell, y0 + j·cell).
struct CanvasGeometry {
    float area_x0 = 0, area_y0 = 0, area_x1 = 0, area_y1 = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float cell = 1;

    // A screen point in cell units.
    raster::Point to_cells(raster::Point screen) const;
};

// The area starts at (left, top) and is room_w wide and max(room_h − 150, 120) high.
CanvasGeometry canvas_geometry(float left, float top, float room_w, float room_h, std::uint32_t w, std::uint32_t h,
                               float cell);

// The mouse as the canvas sees it in one frame.
struct PointerInput {
    std::optional<raster::Point> mouse;  // none when it has left the window
    bool hovered = false;                // over the art's rectangle
    bool primary_held = false;
    bool secondary_held = false;
    bool primary_pressed = false;  // pressed this frame
    bool secondary_pressed = false;
    bool shift = false;
};

// Hover, then a press, a drag step and a release, in that order: a press
// starts the tool's action (a stroke or shape drag, a fill, a pick, the
// click point), a drag step extends the drag while a button is held, and
// with every button up the drag ends and its colour is remembered unless it
// erased. A quick click runs all three in one frame.
void canvas_pointer(EditorState& state, const CanvasGeometry& geometry, const PointerInput& in);

}  // namespace editor

/*
 * Turns one frame of mouse input into edits of the editor state, and sizes and places the canvas.
 * canvas_pointer refreshes the hover point, sends a new press to press, extends an active drag
 * through drag_step and ends it on release. A drag lives in state.drag (monostate when none).
 * Stroke and shape tools push an undo step at the press and call apply_drag after every change,
 * while fill, pick and click point act once at the press.
 */
#include "editor/canvas_input.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "base/saturate.h"
#include "draw/flood_fill.h"
#include "draw/pixel.h"
#include "draw/snap.h"
#include "editor/drag.h"
#include "editor/history.h"

namespace editor {
namespace {

constexpr float max_cell = 40;
constexpr float min_pixel_cell = 3;
constexpr float min_drawing_cell = 0.5f;
// A Drawing-mode stroke takes a new point only this far from the last, in cells.
constexpr float stroke_step = 0.35f;

// Floors to the containing cell, saturating to int32 so huge or infinite coordinates stay
// representable; −0.3 becomes −1, which inside rejects.
std::int32_t cell_of(float v) { return morlo::saturate_i32(std::floor(v)); }

bool inside(const EditorState& state, std::int32_t x, std::int32_t y) {
    return x >= 0 && y >= 0 && std::uint32_t(x) < state.art.w && std::uint32_t(y) < state.art.h;
}

bool is_stroke_tool(EditorTool t) { return t == EditorTool::Pencil || t == EditorTool::Pen || t == EditorTool::Eraser; }

// Relies on Line … Star being contiguous in EditorTool; press maps the same range onto DrawShape
// by subtracting Line.
bool is_shape_tool(EditorTool t) { return t >= EditorTool::Line && t <= EditorTool::Star; }

void fill_at(EditorState& state, std::int32_t x, std::int32_t y, bool erase) {
    // The undo step is pushed before the fill so that undoing restores the frame as it was.
    push_undo(state);
    const std::uint32_t colour = erase ? draw::transparent : packed(state.color);
    const std::uint32_t tolerance = state.art.smooth ? 96 : 0;
    config::PixelFrame& f = current_frame(state);
    if (state.mirror)
        draw::mirrored_flood_fill(f, state.art.w, state.art.h, x, y, colour, tolerance);
    else
        draw::flood_fill(f, state.art.w, state.art.h, x, y, colour, tolerance);
    if (!erase) remember_color(state);
    pixels_changed(state);
}

void press(EditorState& state, raster::Point p, bool erase_button) {
    const std::int32_t x = cell_of(p.x), y = cell_of(p.y);
    const bool erase = erase_button || state.tool == EditorTool::Eraser;
    const bool in = inside(state, x, y);
    // Stroke and shape tools start even when the press lies outside the art, so a line can begin
    // off the canvas. The other tools need a cell inside it.
    if (is_stroke_tool(state.tool)) {
        push_undo(state);
        state.drag = StrokeDrag{current_frame(state), {p}, erase};
        apply_drag(state);
    } else if (is_shape_tool(state.tool)) {
        push_undo(state);
        // In pixel art a shape starts on the pressed cell's corner; in Drawing mode it starts at
        // the exact point.
        const raster::Point start = state.art.smooth ? p : raster::Point{float(x), float(y)};
        const auto shape = static_cast<draw::DrawShape>(std::uint8_t(state.tool) - std::uint8_t(EditorTool::Line));
        state.drag = ShapeDrag{current_frame(state), start, start, erase, shape};
        apply_drag(state);
    } else if (!in) {
        return;
    } else if (state.tool == EditorTool::Fill) {
        fill_at(state, x, y, erase);
    } else if (state.tool == EditorTool::Picker) {
        const std::uint32_t v = std::as_const(current_frame(state))[std::size_t(y) * state.art.w + std::size_t(x)];
        // A fully transparent cell leaves the current colour alone.
        if (draw::alpha(v) > 0) state.color = {draw::red(v), draw::green(v), draw::blue(v), draw::alpha(v)};
    } else if (state.tool == EditorTool::ClickPoint) {
        push_undo(state);
        state.art.hotspot = {std::uint32_t(x), std::uint32_t(y)};
        state.revision += 1;
    }
}

void drag_step(EditorState& state, raster::Point p, bool shift) {
    if (auto* stroke = std::get_if<StrokeDrag>(&state.drag)) {
        const raster::Point last = stroke->points.back();
        if (state.art.smooth) {
            // Smoothing makes the point trail the mouse. With smoothing 0.5, last (10, 10) and
            // mouse (12, 10), q is (11, 10), 1 cell away, so it is kept. Moves of 0.35 cell or
            // less are dropped.
            const float keep = 1 - state.smoothing;
            const raster::Point q{last.x + (p.x - last.x) * keep, last.y + (p.y - last.y) * keep};
            if (std::hypot(q.x - last.x, q.y - last.y) <= stroke_step) return;
            stroke->points.push_back(q);
        } else {
            // Pixel art adds a point only when the mouse enters a new cell.
            if (cell_of(p.x) == cell_of(last.x) && cell_of(p.y) == cell_of(last.y)) return;
            stroke->points.push_back(p);
        }
        apply_drag(state);
    } else if (auto* shape = std::get_if<ShapeDrag>(&state.drag)) {
        // Pixel art keeps shape ends on cell corners, rounding again after snapping because
        // snap_drag may return fractions.
        raster::Point e = state.art.smooth ? p : raster::Point{std::floor(p.x), std::floor(p.y)};
        if (shift) {
            e = draw::snap_drag(shape->shape != draw::DrawShape::Line, shape->start, e);
            if (!state.art.smooth) e = {std::round(e.x), std::round(e.y)};
        }
        if (e == shape->end) return;
        shape->end = e;
        apply_drag(state);
    }
}

bool dragging(const EditorState& state) { return !std::holds_alternative<std::monostate>(state.drag); }

}  // namespace

float cell_size(bool smooth, float room_w, float room_h, std::uint32_t w, std::uint32_t h) {
    const float across = room_w / float(std::max<std::uint32_t>(w, 1));
    const float down = (room_h - preview_room) / float(std::max<std::uint32_t>(h, 1));
    // For 800 × 650 points and a 32 × 32 art, across is 25 and down is 15.625; pixel art takes 15
    // and Drawing mode 15.625. A NaN height falls back to the width fit.
    const float fit = std::isnan(down) ? across : std::min(across, down);
    if (smooth) return std::min(max_cell, std::max(min_drawing_cell, fit));
    return std::min(max_cell, std::max(min_pixel_cell, std::floor(fit)));
}

raster::Point CanvasGeometry::to_cells(raster::Point screen) const {
    return {(screen.x - x0) / cell, (screen.y - y0) / cell};
}

CanvasGeometry canvas_geometry(float left, float top, float room_w, float room_h, std::uint32_t w, std::uint32_t h,
                               float cell) {
    CanvasGeometry g;
    g.cell = cell;
    g.area_x0 = left;
    g.area_y0 = top;
    g.area_x1 = left + room_w;
    // The area keeps at least 120 points of height even when the room minus the preview row is
    // smaller.
    g.area_y1 = top + std::max(room_h - preview_room, min_canvas_area_height);
    const float cx = (g.area_x0 + g.area_x1) / 2, cy = (g.area_y0 + g.area_y1) / 2;
    const float half_w = float(w) * cell / 2, half_h = float(h) * cell / 2;
    // Each edge is rounded on its own, so with fractional cells x1 − x0 can differ from w × cell.
    // An area of 0 … 800 with 32 cells of 15 gives x0 160 and x1 640.
    g.x0 = std::round(cx - half_w);
    g.y0 = std::round(cy - half_h);
    g.x1 = std::round(cx + half_w);
    g.y1 = std::round(cy + half_h);
    return g;
}

void canvas_pointer(EditorState& state, const CanvasGeometry& geometry, const PointerInput& in) {
    // Hover is recomputed every frame and set only while the mouse is over a point inside the art.
    state.hover.reset();
    if (in.hovered && in.mouse) {
        const raster::Point p = geometry.to_cells(*in.mouse);
        if (p.x >= 0 && p.y >= 0 && p.x < float(state.art.w) && p.y < float(state.art.h)) state.hover = p;
    }

    const bool pressed = in.primary_pressed || in.secondary_pressed;
    // A press during a running drag is ignored, so pressing the other button mid-stroke starts
    // nothing new.
    if (in.hovered && pressed && in.mouse && !dragging(state)) {
        press(state, geometry.to_cells(*in.mouse), in.secondary_pressed);
    }
    // This also runs in the press's own frame. For a fresh stroke the point repeats the last one
    // and is dropped.
    if (dragging(state) && in.mouse && (in.primary_held || in.secondary_held))
        drag_step(state, geometry.to_cells(*in.mouse), in.shift);
    if (dragging(state) && !in.primary_held && !in.secondary_held) {
        // The monostate branch only makes std::visit compile, because this branch runs only while
        // a drag is held.
        const bool erase = std::visit(
            [](const auto& d) {
                if constexpr (std::is_same_v<std::decay_t<decltype(d)>, std::monostate>) return true;
                else return d.erase;
            },
            state.drag);
        if (!erase) remember_color(state);
        state.drag = std::monostate{};
    }
}

}  // namespace editor

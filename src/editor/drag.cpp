/*
 * Replays the drag held in EditorState into the current frame each time apply_drag is called.
 * Shapes, and strokes in Drawing mode, start from a copy of the frame as it was at the press and
 * redraw the whole drag, so earlier mouse positions leave no trace. Pixel-art strokes plot only
 * the newest segment straight onto the live frame, on top of the segments already plotted.
 */
#include "editor/drag.h"

#include <cmath>

#include "base/saturate.h"
#include "draw/brush.h"
#include "draw/pixel.h"
#include "draw/plot.h"
#include "draw/shape.h"

namespace editor {
namespace {

// Flooring picks the cell that contains the point: −0.5 goes to cell −1, where truncation would
// give 0.
std::int32_t cell_of(float v) { return morlo::saturate_i32(std::floor(v)); }

void draw_shape(EditorState& state, const ShapeDrag& drag, config::PixelFrame& frame) {
    draw::ShapeParams params;
    params.start = drag.start;
    params.end = drag.end;
    params.color = packed(state.color);
    params.color2 = packed(state.color2);
    params.size = state.size;
    params.shape = drag.shape;
    params.style = state.style;
    params.erase = drag.erase;
    params.mirror = state.mirror;
    params.soft_edges = state.soft_edges;
    // The shape is drawn into a copy of the base and then moved in, so the frame is replaced in
    // one step.
    config::PixelFrame copy = drag.base;
    if (state.art.smooth) draw::draw_shape_smooth(copy, state.art.w, state.art.h, params);
    else draw::raster_shape_pixel(copy, state.art.w, state.art.h, params);
    frame = std::move(copy);
}

void draw_stroke(EditorState& state, const StrokeDrag& drag, config::PixelFrame& frame) {
    const std::uint32_t colour = drag.erase ? draw::transparent : packed(state.color);
    const std::uint32_t w = state.art.w, h = state.art.h;
    if (state.art.smooth) {
        config::PixelFrame copy = drag.base;
        draw::brush_stroke(copy, w, h, drag.points, state.size, colour, drag.erase, state.mirror,
                           state.tool != EditorTool::Pen);
        frame = std::move(copy);
        return;
    }
    // Pixel art draws only the newest segment.
    const raster::Point last = drag.points.back();
    // A stroke with one point draws a line from that point to itself, which is a single cell.
    const raster::Point before = drag.points.size() > 1 ? drag.points[drag.points.size() - 2] : last;
    for (const draw::Cell& c : draw::line_points(cell_of(before.x), cell_of(before.y), cell_of(last.x), cell_of(last.y)))
        draw::plot_mirrored(frame, w, h, c.x, c.y, colour, drag.erase, state.mirror);
}

}  // namespace

void apply_drag(EditorState& state) {
    if (std::holds_alternative<std::monostate>(state.drag)) return;
    const std::size_t n = std::size_t(state.art.w) * state.art.h;
    const auto* stroke = std::get_if<StrokeDrag>(&state.drag);
    const auto* shape = std::get_if<ShapeDrag>(&state.drag);
    const config::PixelFrame& base = stroke ? stroke->base : shape->base;
    // Ends the drag when the frame index or either pixel count no longer fits the art, or when a
    // stroke has no points for back() to read.
    if (state.frame >= state.art.frames.size() || base.size() != n || current_frame(state).size() != n ||
        (stroke && stroke->points.empty())) {
        state.drag = std::monostate{};
        return;
    }
    if (stroke) draw_stroke(state, *stroke, current_frame(state));
    else draw_shape(state, *shape, current_frame(state));
    pixels_changed(state);
}

}  // namespace editor

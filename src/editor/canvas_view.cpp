// The canvas of the editor page: the header with the toolbar, the zoomed art
// with its background, onion skin, grid and markers, and the preview row
// below. The mouse is read here once per frame and handed to the canvas
// rules of canvas_input.h.
//
// Sections:
//   header
//   painting
//   the frame's order

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/canvas_input.h"
#include "editor/editor_page.h"
#include "editor/frame_strip.h"
#include "editor/frame_textures.h"
#include "editor/page_text.h"
#include "editor/shortcuts.h"
#include "editor/toolbar.h"
#include "theme/repaint.h"
#include "theme/widgets.h"

namespace editor {
namespace {

// A dark one-point frame around the art; it is drawn first, so the background then covers all of
// it except the border.
constexpr ImU32 rim = IM_COL32(40, 40, 44, 255);
constexpr ImU32 click_cross = IM_COL32(255, 50, 70, 255);
constexpr ImU32 mirror_axis = IM_COL32(255, 146, 102, 255);
// Texts and the toolbar are centred vertically on the row's middle, half of this height down.
constexpr float header_height = 36;

// ---- header ------------------------------------------------------------------

void canvas_header(EditorState& state) {
    const ImVec2 row = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const float middle = row.y + header_height / 2;
    // The toolbar is laid out first at the row's right end; its returned left edge bounds the
    // texts.
    const float toolbar_left = toolbar(state, state.art.smooth, ImVec2(row.x + width, middle));
    // The texts give way to the toolbar when the row is short: the title is
    // cut at the toolbar, and the texts after it show whole, then short
    // ("3/10", "12, 4"), and only then not at all.
    const float limit = std::max(row.x, toolbar_left - 8);
    painter.PushClipRect(ImVec2(row.x, row.y), ImVec2(limit, row.y + header_height), true);
    // Draws s centred on the middle line and returns the x where the next text starts, one item
    // spacing after it.
    auto text = [&](float x, theme::Family family, float size, ImU32 color, std::string_view s) {
        const ImVec2 t = text_size(family, size, s);
        text_at(painter, family, size, ImVec2(x, middle - t.y / 2), color, s);
        return x + t.x + ImGui::GetStyle().ItemSpacing.x;
    };
    // Shows the first of the two forms whose width fits in limit − x. When neither fits, nothing
    // is drawn and limit is returned, so any later text finds no room.
    auto fitting_text = [&](float x, const std::array<std::string, 2>& forms) {
        const auto shown = theme::first_fitting(theme::Family::Proportional, 14, forms, limit - x);
        if (!shown) return limit;
        return text(x, theme::Family::Proportional, 14, weak_text, *shown);
    };
    float x = row.x;
    x = text(x, theme::Family::Bold, 18, IM_COL32(255, 255, 255, 255), state.art.smooth ? "Drawing" : "Pixel art");
    x = fitting_text(x, frame_number_texts(state.frame, state.art.frames.size()));
    if (state.hover)
        fitting_text(x, mouse_cell_texts(long(std::floor(state.hover->x)), long(std::floor(state.hover->y))));
    painter.PopClipRect();
    // Draw-list text does not move the layout cursor, so the cursor goes back to the row and a
    // Dummy reserves the header's full height.
    ImGui::SetCursorScreenPos(row);
    ImGui::Dummy(ImVec2(width, header_height));
}

// ---- painting ------------------------------------------------------------------

// The toolkit blends straight alpha: the colour at alpha a shows as its
// premultiplied form would.
ImU32 with_alpha(config::Rgba c, std::uint8_t a) { return IM_COL32(c.r, c.g, c.b, a); }

void paint_background(const EditorState& state, ImDrawList& painter, const CanvasGeometry& g) {
    const ImVec2 a(g.x0, g.y0), b(g.x1, g.y1);
    // Light and Dark are flat fills; Checkerboard falls through to the patterns below.
    switch (state.background) {
        case CanvasBackground::Light: painter.AddRectFilled(a, b, IM_COL32(218, 220, 226, 255)); return;
        case CanvasBackground::Dark: painter.AddRectFilled(a, b, IM_COL32(14, 14, 15, 255)); return;
        case CanvasBackground::Checkerboard: break;
    }
    // Drawing mode uses 14-point squares, whatever the zoom.
    if (state.art.smooth) {
        theme::checkerboard(painter, {g.x0, g.y0, g.x1, g.y1}, 14, IM_COL32(205, 205, 205, 255),
                            IM_COL32(182, 182, 182, 255));
        return;
    }
    // In pixel art each cell is one checker square: the whole rectangle gets the darker grey, and
    // only the alternate cells are painted lighter on top.
    painter.AddRectFilled(a, b, IM_COL32(180, 180, 180, 255));
    // Only the cells inside the area are painted.
    const auto first = [&](float lo, float origin) { return std::max(0.0f, std::floor((lo - origin) / g.cell)); };
    const std::uint32_t i0 = std::uint32_t(first(g.area_x0, g.x0)), j0 = std::uint32_t(first(g.area_y0, g.y0));
    // i starts at i0 or i0 + 1 so that i + j is even, and steps by 2. Loops stop at the art's size
    // or at the area's far edge.
    for (std::uint32_t j = j0; j < state.art.h && g.y0 + j * g.cell < g.area_y1; ++j)
        for (std::uint32_t i = i0 + ((i0 + j) & 1); i < state.art.w && g.x0 + i * g.cell < g.area_x1; i += 2)
            painter.AddRectFilled(ImVec2(g.x0 + i * g.cell, g.y0 + j * g.cell),
                                  ImVec2(g.x0 + (i + 1) * g.cell, g.y0 + (j + 1) * g.cell),
                                  IM_COL32(205, 205, 205, 255));
}

void paint_grid(const EditorState& state, ImDrawList& painter, const CanvasGeometry& g) {
    // The grid is drawn only for pixel art, with the grid switched on and cells of at least 6
    // points. Dark backgrounds get faint white lines, and the others faint black ones.
    if (state.art.smooth || !state.grid || g.cell < 6) return;
    const ImU32 line = state.background == CanvasBackground::Dark ? IM_COL32(255, 255, 255, 18) : IM_COL32(0, 0, 0, 28);
    // Only the inner lines are drawn, 1 to w − 1 and 1 to h − 1; the outer edges are left to the
    // rim.
    for (std::uint32_t i = 1; i < state.art.w; ++i)
        painter.AddLine(ImVec2(g.x0 + i * g.cell, g.y0), ImVec2(g.x0 + i * g.cell, g.y1), line, 1);
    for (std::uint32_t j = 1; j < state.art.h; ++j)
        painter.AddLine(ImVec2(g.x0, g.y0 + j * g.cell), ImVec2(g.x1, g.y0 + j * g.cell), line, 1);
}

void paint_hover(const EditorState& state, ImDrawList& painter, const CanvasGeometry& g) {
    // No hover marker is shown while a drag is running.
    if (!state.hover || !std::holds_alternative<std::monostate>(state.drag)) return;
    const raster::Point h = *state.hover;
    const bool stroke_tool =
        state.tool == EditorTool::Pencil || state.tool == EditorTool::Pen || state.tool == EditorTool::Eraser;
    if (state.art.smooth) {
        if (!stroke_tool) return;
        // The brush circle is centred on the exact mouse point with radius size × cell / 2, at
        // least 2 points. A dark ring one point wider sits behind the white one so that it shows
        // on any background.
        const float r = std::max(state.size * g.cell / 2, 2.0f);
        const ImVec2 centre(g.x0 + h.x * g.cell, g.y0 + h.y * g.cell);
        painter.AddCircle(centre, r + 1, IM_COL32(0, 0, 0, 140), 0, 1);
        painter.AddCircle(centre, r, IM_COL32(255, 255, 255, 255), 0, 1);
        return;
    }
    // In pixel art the hovered cell is outlined, and the Pencil also previews the colour at alpha
    // 150. The 0.75 inset keeps the 1.5-point line inside the cell.
    const ImVec2 a(g.x0 + std::floor(h.x) * g.cell, g.y0 + std::floor(h.y) * g.cell);
    const ImVec2 b(a.x + g.cell, a.y + g.cell);
    if (state.tool == EditorTool::Pencil) painter.AddRectFilled(a, b, with_alpha(state.color, 150));
    painter.AddRect(ImVec2(a.x + 0.75f, a.y + 0.75f), ImVec2(b.x - 0.75f, b.y - 0.75f), IM_COL32(255, 255, 255, 255),
                    0, 0, 1.5f);
}

void paint_click_point(const EditorState& state, ImDrawList& painter, const CanvasGeometry& g) {
    // The marker is centred in the click-point cell. The circle radius is 0.45 cell clamped to 4 …
    // 7 and the arms are one cell long clamped to 8 … 14: cell 20 gives 7 and 14, and cell 3 gives
    // 4 and 8.
    const ImVec2 centre(g.x0 + (float(state.art.hotspot[0]) + 0.5f) * g.cell,
                        g.y0 + (float(state.art.hotspot[1]) + 0.5f) * g.cell);
    const float r = std::min(7.0f, std::max(4.0f, 0.45f * g.cell));
    const float a = std::min(14.0f, std::max(8.0f, g.cell));
    painter.AddCircle(centre, r, click_cross, 0, 2);
    painter.AddLine(ImVec2(centre.x - a, centre.y), ImVec2(centre.x + a, centre.y), click_cross, 2);
    painter.AddLine(ImVec2(centre.x, centre.y - a), ImVec2(centre.x, centre.y + a), click_cross, 2);
}

void paint_canvas(const EditorState& state, const CanvasGeometry& g) {
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    // Everything on the canvas is clipped to the area, so a large zoom never paints over the
    // header or the preview row.
    painter.PushClipRect(ImVec2(g.area_x0, g.area_y0), ImVec2(g.area_x1, g.area_y1), true);
    painter.AddRectFilled(ImVec2(g.x0 - 1, g.y0 - 1), ImVec2(g.x1 + 1, g.y1 + 1), rim);
    paint_background(state, painter, g);
    const std::size_t n = state.textures.size();
    const ImVec2 a(g.x0, g.y0), b(g.x1, g.y1);
    if (state.onion && n >= 2) {
        // The onion skin is the previous frame, where frame 0 wraps to the last one, at alpha 70
        // under the current frame.
        const std::size_t before = (state.frame + n - 1) % n;
        painter.AddImage(state.textures[before].id(), a, b, ImVec2(0, 0), ImVec2(1, 1), IM_COL32(255, 255, 255, 70));
    }
    // The current frame is drawn only when its texture exists.
    if (state.frame < n) painter.AddImage(state.textures[state.frame].id(), a, b);
    paint_grid(state, painter, g);
    paint_hover(state, painter, g);
    if (state.mirror) {
        // The mirror axis runs down the art's centre and overshoots 6 points at each end.
        const float x = (g.x0 + g.x1) / 2;
        painter.AddLine(ImVec2(x, g.y0 - 6), ImVec2(x, g.y1 + 6), mirror_axis, 1.5f);
    }
    // Drawn last so that it stays above the grid and the hover marker.
    paint_click_point(state, painter, g);
    painter.PopClipRect();
}

// The mouse once per frame, as the canvas rules take it.
PointerInput read_pointer(bool hovered) {
    const ImGuiIO& io = ImGui::GetIO();
    PointerInput in;
    // Without a valid position the mouse stays none, and canvas_pointer then neither hovers nor
    // presses.
    if (ImGui::IsMousePosValid()) in.mouse = raster::Point{io.MousePos.x, io.MousePos.y};
    in.hovered = hovered;
    in.primary_held = io.MouseDown[0];
    in.secondary_held = io.MouseDown[1];
    // MouseClicked is true only in the frame a button went down, while MouseDown holds for as long
    // as it stays down.
    in.primary_pressed = io.MouseClicked[0];
    in.secondary_pressed = io.MouseClicked[1];
    in.shift = io.KeyShift;
    return in;
}

}  // namespace

// ---- the frame's order -----------------------------------------------------------

void canvas_view(EditorState& state, CanvasFrame& in) {
    // Shortcuts are skipped while a text field takes typing, so typed letters are not read as
    // commands.
    if (!ImGui::GetIO().WantTextInput) handle_shortcuts(state, in.keys);
    canvas_header(state);
    space(8);

    // The room is measured after the header and its spacing.
    const ImVec2 room = ImGui::GetContentRegionAvail();
    const ImVec2 top = ImGui::GetCursorScreenPos();
    const float cell = cell_size(state.art.smooth, room.x, room.y, state.art.w, state.art.h);
    // Set every frame from the current zoom and used below to choose crisp textures.
    state.fine = cell >= fine_cell_size;
    const CanvasGeometry g = canvas_geometry(top.x, top.y, room.x, room.y, state.art.w, state.art.h, cell);

    // The art's rectangle senses the mouse, clipped to the area.
    ImGui::PushClipRect(ImVec2(g.area_x0, g.area_y0), ImVec2(g.area_x1, g.area_y1), true);
    // An invisible button over the art's rectangle senses both mouse buttons and is never
    // zero-sized.
    ImGui::SetCursorScreenPos(ImVec2(g.x0, g.y0));
    ImGui::InvisibleButton("##canvas", ImVec2(std::max(g.x1 - g.x0, 1.0f), std::max(g.y1 - g.y0, 1.0f)),
                           ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight);
    // This flag keeps hover reported even when an active item would otherwise block it.
    const bool hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
    ImGui::PopClipRect();

    // Input is handled before the textures are updated and the canvas is painted, so an edit shows
    // in the same frame.
    canvas_pointer(state, g, read_pointer(hovered));
    // Textures are updated only when a sink is present. They are crisp for pixel art and for
    // Drawing mode at a fine zoom.
    if (in.sink) update_frame_textures(state, *in.sink, !state.art.smooth || state.fine);
    paint_canvas(state, g);

    // The preview row starts at the area's bottom-left corner.
    ImGui::SetCursorScreenPos(ImVec2(g.area_x0, g.area_y1));
    space(10);
    live_preview_panel(state, in.time);
    // Art with several frames requests a repaint after 30 ms, so the preview keeps animating
    // without any input.
    if (state.art.frames.size() > 1) theme::request_repaint_after(0.030);
}

}  // namespace editor

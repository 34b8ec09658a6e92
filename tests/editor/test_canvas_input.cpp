/*
 * Drives canvas_pointer with made-up pointer frames over a canvas of 10-point cells and checks the
 * editor state that follows: hover, painting, erasing, fill, picker, mirror, shift-held lines,
 * steady-hand smoothing and the click point. It also checks the layout maths of cell_size and
 * canvas_geometry. Mouse turns each press, drag or release into one PointerInput and one
 * canvas_pointer call, so a gesture is a short run of calls in order. Undo counts confirm that
 * each gesture becomes at most one step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "draw/pixel.h"
#include "editor/canvas_input.h"
#include "editor/history.h"
#include "editor_fixture.h"

using namespace editor;
using editor_test::art;
using editor_test::state_with;

namespace {

// A canvas whose cell (i, j) spans screen points [10i, 10i + 10) × [10j, 10j + 10).
CanvasGeometry ten_point_cells(std::uint32_t w, std::uint32_t h) {
    // The sensing area ends where the art does, so hover stops at the art's edge.
    CanvasGeometry g;
    g.cell = 10;
    g.x1 = float(w) * 10;
    g.y1 = float(h) * 10;
    g.area_x1 = g.x1;
    g.area_y1 = g.y1;
    return g;
}

// Converts cell units to screen points, so 2.5 is the middle of cell 2.
raster::Point at_cell(float x, float y) { return {x * 10, y * 10}; }

// The frames of one press, drag and release, as the canvas sees them.
struct Mouse {
    EditorState& state;
    CanvasGeometry g;

    // The held flags say a button is down this frame; the pressed flags mark the frame where it
    // went down.
    void frame(raster::Point p, bool left, bool right, bool pressed_left = false, bool pressed_right = false,
               bool shift = false) {
        PointerInput in;
        in.mouse = p;
        // Half-open test against the art rectangle, so a point exactly at x1 is already outside.
        in.hovered = p.x >= g.x0 && p.y >= g.y0 && p.x < g.x1 && p.y < g.y1;
        in.primary_held = left;
        in.secondary_held = right;
        in.primary_pressed = pressed_left;
        in.secondary_pressed = pressed_right;
        in.shift = shift;
        canvas_pointer(state, g, in);
    }
    // A press sets both held and pressed for the one chosen button.
    void press(raster::Point p, bool right = false) { frame(p, !right, right, !right, right); }
    void drag(raster::Point p, bool right = false, bool shift = false) { frame(p, !right, right, false, false, shift); }
    // With no buttons held, a release also works as a plain pointer move, which the hover test
    // uses.
    void release(raster::Point p) { frame(p, false, false); }
};

std::uint32_t pixel(const EditorState& s, std::uint32_t x, std::uint32_t y) {
    // Frames are row-major, w pixels per row.
    return s.art.frames[s.frame][std::size_t(y) * s.art.w + x];
}

// The start colour new_editor_state gives, so the left button paints with it.
constexpr std::uint32_t red = draw::rgba(230, 40, 60, 255);

}  // namespace

TEST(CanvasLayout, CellSizeByModeAndRoom) {
    struct Case {
        bool smooth;
        float room_w, room_h;
        std::uint32_t w, h;
        float cell;
    };
    // The expected cells fit the smaller of room_w / w and (room_h − 150) / h. For example,
    // min(700 / 14, 450 / 20) = min(50, 22.5) floors to 22 in Pixel art. Pixel art then stays
    // within 3 to 40. Drawing mode is not floored, bottoms out at 0.5, and here a NaN height lets
    // the width decide.
    const Case cases[] = {
        {false, 100, 200, 64, 64, 3},                        // too small: Pixel art keeps 3-point cells
        {false, 2000, 2000, 16, 16, 40},                     // large window: capped at 40
        {false, 700, 600, 14, 20, 22},                       // floor(min(50, 22.5))
        {true, 600, 700, 256, 256, (700.0f - 150) / 256},    // ≈ 2.15, not floored
        {true, 100, 100, 256, 256, 0.5f},                    // Drawing mode's floor
        {true, 300, std::numeric_limits<float>::quiet_NaN(), 256, 256, 300.0f / 256},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(cell_size(c.smooth, c.room_w, c.room_h, c.w, c.h), c.cell) << c.room_w << " × " << c.room_h;
    // fine_cell_size lies between 400 / 256 ≈ 1.56 and ≈ 2.15.
    EXPECT_GE(cell_size(true, 600, 700, 256, 256), fine_cell_size);  // ≈ 2.15 shows crisp
    EXPECT_LT(cell_size(true, 400, 700, 256, 256), fine_cell_size);
}

TEST(CanvasLayout, ArtCentredOnWholePointsInItsArea) {
    // 14 × 20 cells of 2.15 points in a 500 × 400 room at (10, 20): the area is
    // 250 high; the art 30.1 × 43 centred on (260, 145).
    const CanvasGeometry g = canvas_geometry(10, 20, 500, 400, 14, 20, 2.15f);
    EXPECT_FLOAT_EQ(g.area_y1, 270);
    EXPECT_FLOAT_EQ(g.x0, std::round(260 - 15.05f));
    EXPECT_FLOAT_EQ(g.x1, std::round(260 + 15.05f));
    EXPECT_FLOAT_EQ(g.y0, std::round(145 - 21.5f));
    EXPECT_FLOAT_EQ(g.y1, std::round(145 + 21.5f));
    // A short room still gives a 120-point area.
    EXPECT_FLOAT_EQ(canvas_geometry(0, 0, 500, 200, 16, 16, 3).area_y1, 120);
}

TEST(CanvasPointer, HoverIsInsideTheArtOnly) {
    EditorState s = state_with(art("a", 4, 4));
    Mouse m{s, ten_point_cells(4, 4)};
    // Hover is kept in cell units with its fraction, not snapped to a cell.
    m.release(at_cell(2.5f, 1.25f));
    ASSERT_TRUE(s.hover);
    EXPECT_FLOAT_EQ(s.hover->x, 2.5f);
    EXPECT_FLOAT_EQ(s.hover->y, 1.25f);
    // x = 4.5 is past the 4-cell-wide art, so hover clears.
    m.release(at_cell(4.5f, 1));
    EXPECT_FALSE(s.hover);
}

TEST(CanvasPointer, QuickClickWithThePencilPlotsOneCellAndEndsTheDrag) {
    EditorState s = state_with(art("a", 4, 4, 1, 0));
    Mouse m{s, ten_point_cells(4, 4)};
    // pressed without held: the button went down and up inside this one frame.
    m.frame(at_cell(1.5f, 2.5f), false, false, true);  // pressed and released within one frame
    EXPECT_EQ(pixel(s, 1, 2), red);
    int painted = 0;
    // The art was made with mark 0, so every pixel starts at 0 and any non-zero pixel was painted.
    for (std::uint32_t v : s.art.frames[0]) painted += v != 0;
    EXPECT_EQ(painted, 1);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(s.drag));
    EXPECT_EQ(s.undo.size(), 1u);
    EXPECT_EQ(s.recent.front(), s.color);
}

TEST(CanvasPointer, PixelStrokeFollowsTheMouseAndIsOneUndoStep) {
    EditorState s = state_with(art("a", 8, 4, 1, 0));
    Mouse m{s, ten_point_cells(8, 4)};
    m.press(at_cell(0.5f, 1.5f));
    // x = 0.9 is still cell 0, so no point is added.
    m.drag(at_cell(0.9f, 1.5f));  // same cell: nothing new
    EXPECT_EQ(std::get<StrokeDrag>(s.drag).points.size(), 1u);
    m.drag(at_cell(5.5f, 1.5f));
    // x = 50 is far past the art, yet cells 0 to 7 of row 1 must all be painted up to the edge.
    m.drag(at_cell(50, 1.5f));  // off the art: the stroke is clipped
    m.release(at_cell(50, 1.5f));
    for (std::uint32_t x = 0; x < 8; ++x) EXPECT_EQ(pixel(s, x, 1), red) << x;
    EXPECT_EQ(pixel(s, 0, 0), 0u);
    EXPECT_EQ(s.undo.size(), 1u);
    undo(s);
    EXPECT_EQ(pixel(s, 3, 1), 0u);
}

TEST(CanvasPointer, RightDragErasesWithoutRememberingAColour) {
    for (bool smooth : {false, true}) {
        // Every pixel starts opaque green, and the brush is size 2. Erasing along row 8 must clear
        // (8, 8) and leave (8, 2) in both modes.
        EditorState s = state_with(art("a", 16, 16, 1, 0xff00ff00u));
        s.art.smooth = smooth;
        s.size = 2;
        Mouse m{s, ten_point_cells(16, 16)};
        m.press(at_cell(2.5f, 8.5f), true);
        m.drag(at_cell(13.5f, 8.5f), true);
        m.release(at_cell(13.5f, 8.5f));
        EXPECT_EQ(pixel(s, 8, 8), 0u) << smooth;
        EXPECT_EQ(pixel(s, 8, 2), 0xff00ff00u) << smooth;
        EXPECT_TRUE(s.recent.empty()) << smooth;
    }
}

TEST(CanvasPointer, FillAndPickerByButton) {
    EditorState s = state_with(art("a", 4, 4, 1, 0xff0000ffu));
    Mouse m{s, ten_point_cells(4, 4)};
    s.tool = EditorTool::Fill;
    // The frame is one colour, so the transparent fill reaching (3, 3) shows it spread across the
    // whole frame.
    m.press(at_cell(1, 1), true);  // the right button fills with transparent
    m.release(at_cell(1, 1));
    EXPECT_EQ(pixel(s, 3, 3), 0u);
    EXPECT_TRUE(s.recent.empty());
    EXPECT_EQ(s.undo.size(), 1u);

    // Index 5 is cell (1, 1) in this 4-wide frame.
    s.art.frames[0][5] = draw::rgba(1, 2, 3, 200);
    s.tool = EditorTool::Picker;
    m.press(at_cell(1.5f, 1.5f), true);  // picks like the left button, without an undo step
    m.release(at_cell(1.5f, 1.5f));
    EXPECT_EQ(s.color, (config::Rgba{1, 2, 3, 200}));
    // Cell (0, 0) is 0 after the fill; at alpha 0 the picker leaves the colour alone.
    m.press(at_cell(0.5f, 0.5f));  // alpha 0: the colour stays
    m.release(at_cell(0.5f, 0.5f));
    EXPECT_EQ(s.color, (config::Rgba{1, 2, 3, 200}));
    EXPECT_EQ(s.undo.size(), 1u);
}

TEST(CanvasPointer, MirroredStrokeAndFill) {
    EditorState s = state_with(art("a", 6, 3, 1, 0));
    s.mirror = true;
    Mouse m{s, ten_point_cells(6, 3)};
    // Mirroring is about the vertical centre, so x 0 pairs with x 5 in a 6-wide art.
    m.press(at_cell(0.5f, 0.5f));
    m.release(at_cell(0.5f, 0.5f));
    EXPECT_EQ(pixel(s, 0, 0), red);
    EXPECT_EQ(pixel(s, 5, 0), red);

    // A wall down column 2 splits the art; the mirrored fill reaches the other side.
    for (std::uint32_t y = 0; y < 3; ++y) s.art.frames[0][y * 6 + 2] = s.art.frames[0][y * 6 + 3] = 0xff000000u;
    s.tool = EditorTool::Fill;
    s.color = {0, 0, 255, 255};
    m.press(at_cell(1.5f, 2.5f));
    m.release(at_cell(1.5f, 2.5f));
    EXPECT_EQ(pixel(s, 1, 2), draw::rgba(0, 0, 255, 255));
    EXPECT_EQ(pixel(s, 4, 2), draw::rgba(0, 0, 255, 255));
}

TEST(CanvasPointer, PixelLineWithShiftEndsOnWholeCellsAt45Degrees) {
    EditorState s = state_with(art("a", 16, 16, 1, 0));
    s.tool = EditorTool::Line;
    Mouse m{s, ten_point_cells(16, 16)};
    m.press(at_cell(2.5f, 2.5f));
    // Shift is held on the drag. The start snaps from 2.5 to the cell corner (2, 2), and the end
    // must be a whole cell with equal x and y travel.
    m.drag(at_cell(9.2f, 8.1f), false, true);
    const auto& drag = std::get<ShapeDrag>(s.drag);
    EXPECT_EQ(drag.start, (raster::Point{2, 2}));
    EXPECT_EQ(drag.end.x, std::round(drag.end.x));
    EXPECT_EQ(drag.end.y, std::round(drag.end.y));
    EXPECT_EQ(drag.end.x - drag.start.x, drag.end.y - drag.start.y);
    m.release(at_cell(9.2f, 8.1f));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(s.drag));
    EXPECT_EQ(s.undo.size(), 1u);
}

TEST(CanvasPointer, SteadyHandTakesPointsOnlyBeyondAThreshold) {
    EditorState s = state_with(art("a", 32, 32, 1, 0));
    s.art.smooth = true;
    // With smoothing 0.5 the stroke point moves halfway toward the mouse, and a new point is taken
    // only once that reaches a full cell.
    s.smoothing = 0.5f;
    Mouse m{s, ten_point_cells(32, 32)};
    m.press(at_cell(4, 4));
    m.drag(at_cell(4.6f, 4));  // halfway is 0.3 cells: not taken
    EXPECT_EQ(std::get<StrokeDrag>(s.drag).points.size(), 1u);
    m.drag(at_cell(6, 4));  // halfway is 1 cell
    const auto& points = std::get<StrokeDrag>(s.drag).points;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_FLOAT_EQ(points[1].x, 5);
}

TEST(CanvasPointer, ToolsThatNeedACellDoNothingOutsideTheArt) {
    EditorState s = state_with(art("a", 4, 4, 1, 0));
    Mouse m{s, ten_point_cells(4, 4)};
    // Widening the sensing rectangle makes cell 6, past the 4-wide art, count as hovered, so these
    // tools must check the cell themselves.
    m.g.x1 = m.g.area_x1 = 100;  // the sensing rectangle reaches past the art
    for (EditorTool t : {EditorTool::Fill, EditorTool::Picker, EditorTool::ClickPoint}) {
        s.tool = t;
        m.press(at_cell(6, 1));
        m.release(at_cell(6, 1));
    }
    EXPECT_TRUE(s.undo.empty());
    // A 4 × 4 frame of zeros: nothing was written.
    EXPECT_EQ(s.art.frames[0], config::PixelFrame(16, 0));
    s.tool = EditorTool::ClickPoint;
    // The click point is set on the press itself, to the cell under the pointer, and costs one
    // undo step.
    m.press(at_cell(3.5f, 2.5f));
    EXPECT_EQ(s.art.hotspot, (std::array<std::uint32_t, 2>{3, 2}));
    EXPECT_EQ(s.undo.size(), 1u);
}

TEST(CanvasPointer, ASecondPressDuringADragStartsNothing) {
    EditorState s = state_with(art("a", 8, 8, 1, 0));
    Mouse m{s, ten_point_cells(8, 8)};
    m.press(at_cell(1.5f, 1.5f));
    // Both buttons are held and only the right is newly pressed. The running left stroke must stay
    // a paint stroke and add no second undo step.
    m.frame(at_cell(1.5f, 1.5f), true, true, false, true);
    EXPECT_FALSE(std::get<StrokeDrag>(s.drag).erase);
    EXPECT_EQ(s.undo.size(), 1u);
}

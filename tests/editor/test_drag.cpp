/*
 * Tests apply_drag on its own by putting a StrokeDrag or ShapeDrag into state.drag and reading the
 * current frame back as legend rows. Pixel-art strokes draw only their newest segment onto the
 * live frame. Drawing-mode strokes and shapes are redrawn whole from the base copy. A base of the
 * wrong size ends the drag without drawing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/pixel.h"
#include "editor/drag.h"
#include "editor_fixture.h"
#include "support/cell_picture.h"

namespace {

using editor::EditorState;
using test_support::Legend;
using test_support::rows_of;

// 'x' is the start colour and 'o' the second start colour. 'z' marks a pixel changed outside the
// stroke.
const Legend legend{{'x', draw::rgba(230, 40, 60)}, {'o', draw::rgba(20, 20, 24)}, {'z', draw::rgba(0, 99, 0)}};

EditorState blank(std::uint32_t w, std::uint32_t h, bool smooth = false) {
    auto s = editor::new_editor_state(config::PixelArt::new_art(w, h));
    s.art.smooth = smooth;
    return s;
}

std::vector<std::string> rows(const EditorState& s) { return rows_of(s.art.frames[s.frame], s.art.w, legend); }

TEST(ApplyDrag, PixelArtStrokesPlotOnlyTheNewestSegment) {
    auto s = blank(6, 2);
    s.mirror = true;
    // The fields are the base copy, the points so far and the erase flag; with the mirror on, cell
    // (0, 0) also paints (5, 0).
    s.drag = editor::StrokeDrag{s.art.frames[0], {{0.5f, 0.5f}}, false};
    editor::apply_drag(s);
    EXPECT_EQ(rows(s), (std::vector<std::string>{"x....x", "......"}));
    // A cell painted since the press stays: the base is not used.
    s.art.frames[0][2] = draw::rgba(0, 99, 0);
    // The segment from cell (0, 0) to (2, 1) and its mirror from (5, 0) to (3, 1) fill row 1 from
    // x 1 to 4.
    std::get<editor::StrokeDrag>(s.drag).points.push_back({2.9f, 1.1f});
    editor::apply_drag(s);
    EXPECT_EQ(rows(s), (std::vector<std::string>{"x.z..x", ".xxxx."}));
    // pixel_revision went up once for each apply that drew.
    EXPECT_EQ(s.pixel_revision, 2u);
}

TEST(ApplyDrag, DrawingStrokesAreRedrawnWholeFromTheBase) {
    auto s = blank(8, 3, true);
    s.color = {255, 0, 0, 128};
    s.size = 1;
    s.tool = editor::EditorTool::Pen;  // hard edges
    s.drag = editor::StrokeDrag{s.art.frames[0], {{0, 1.5f}, {4, 1.5f}}, false};
    editor::apply_drag(s);
    // Each apply starts again from the base, so the half-transparent red stays at alpha 128
    // instead of stacking.
    editor::apply_drag(s);  // twice: a see-through colour does not build up
    std::get<editor::StrokeDrag>(s.drag).points.push_back({8, 1.5f});
    editor::apply_drag(s);
    const std::uint32_t glaze = draw::rgba(255, 0, 0, 128);
    EXPECT_EQ(rows_of(s.art.frames[0], 8, {{'g', glaze}}), (std::vector<std::string>{"........", "gggggggg", "........"}));
}

TEST(ApplyDrag, ShapesFollowTheEndFromTheBase) {
    auto s = blank(5, 5);
    // With the start values, the box comes out with a second-colour edge and a first-colour
    // inside.
    s.drag = editor::ShapeDrag{s.art.frames[0], {1, 1}, {3, 3}, false, draw::DrawShape::Box};
    editor::apply_drag(s);
    EXPECT_EQ(rows(s), (std::vector<std::string>{".....", ".ooo.", ".oxo.", ".ooo.", "....."}));
    // Pulling the end back redraws from the base, so the old 3 × 3 box vanishes and a one-wide box
    // has only edge.
    std::get<editor::ShapeDrag>(s.drag).end = {1, 2};
    editor::apply_drag(s);
    EXPECT_EQ(rows(s), (std::vector<std::string>{".....", ".o...", ".o...", ".....", "....."}));
}

TEST(ApplyDrag, ADragWhoseBaseDoesNotFitTheFrameIsEndedUndrawn) {
    auto s = blank(4, 4);
    // The base holds 280 pixels, but the frame holds 16.
    s.drag = editor::ShapeDrag{config::PixelFrame(14 * 20, 0), {0, 0}, {3, 3}, false, draw::DrawShape::Box};
    const auto before = s.art;
    editor::apply_drag(s);
    EXPECT_EQ(s.art, before);
    EXPECT_EQ(s.pixel_revision, 0u);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(s.drag));
}

TEST(ApplyDrag, NothingWithoutADrag) {
    auto s = blank(2, 2);
    // With no drag, nothing is drawn and no revision is counted.
    editor::apply_drag(s);
    EXPECT_EQ(s.pixel_revision, 0u);
}

}  // namespace

/*
 * Tests frame-list edits, flips, rotation, content moves and centring, each run on an EditorState.
 * The FrameList table runs one operation on an art whose frames are told apart by their first
 * pixel, then compares the order string and the selected frame. It then undoes once to prove the
 * change was a single step. An empty want_order means the operation must refuse and leave art,
 * undo, revision and frame as they were. The later tests build one-frame pictures from rows with
 * picture and read them back with rows_of.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "draw/pixel.h"
#include "editor/frame_ops.h"
#include "editor/history.h"
#include "editor_fixture.h"
#include "support/cell_picture.h"

namespace {

using editor::EditorState;
using editor_test::art;
using editor_test::order;
using editor_test::state_with;
using test_support::picture;
using test_support::rows_of;

struct FrameListCase {
    const char* name;
    std::size_t frames;
    std::size_t current;
    std::function<void(EditorState&)> op;
    std::string want_order;  // "" when nothing may change
    std::size_t want_current;
};

class FrameList : public testing::TestWithParam<FrameListCase> {};

TEST_P(FrameList, ChangesTheFramesAsOneStep) {
    const FrameListCase& c = GetParam();
    // Frame i is filled with mark + i, so order reads the frames as "ABC…".
    auto s = state_with(art("a", 2, 2, c.frames));
    s.frame = c.current;
    const auto before = s.art;
    c.op(s);
    if (c.want_order.empty()) {
        EXPECT_EQ(s.art, before);
        EXPECT_TRUE(s.undo.empty());
        EXPECT_EQ(s.revision, 1u);
        EXPECT_EQ(s.frame, c.current);
        return;
    }
    EXPECT_EQ(order(s.art), c.want_order);
    EXPECT_EQ(s.frame, c.want_current);
    EXPECT_EQ(s.revision, 2u);
    ASSERT_EQ(s.undo.size(), 1u);
    editor::undo(s);
    // One undo gives back exactly the art from before.
    EXPECT_EQ(s.art, before);
}

// Thin wrappers, so the table can hold each operation as a std::function.
void blank(EditorState& s) { editor::add_frame(s, false); }
void duplicate(EditorState& s) { editor::add_frame(s, true); }
void remove(EditorState& s) { editor::delete_frame(s); }
void left(EditorState& s) { editor::move_frame(s, -1); }
void right(EditorState& s) { editor::move_frame(s, +1); }
void reverse(EditorState& s) { editor::reverse_frames(s); }
void ping_pong(EditorState& s) { editor::ping_pong_frames(s); }

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameList,
    testing::Values(
        // A blank frame reads as '@': its pixels are 0, one below frame A's mark.
        FrameListCase{"BlankFrameAfterTheCurrent", 3, 1, blank, "AB@C", 2},
        FrameListCase{"DuplicateAfterTheCurrent", 3, 2, duplicate, "ABCC", 3},
        FrameListCase{"NoFrameBeyond256", 256, 0, blank, "", 0},
        FrameListCase{"NoDuplicateBeyond256", 256, 255, duplicate, "", 255},
        FrameListCase{"The256thFrameFits", 255, 0, duplicate, "A" + order(art("a", 1, 1, 255)), 1},
        FrameListCase{"DeletingTheLastSelectsTheNewLast", 5, 4, remove, "ABCD", 3},
        FrameListCase{"DeletingKeepsTheIndex", 5, 1, remove, "ACDE", 1},
        FrameListCase{"TheOnlyFrameStays", 1, 0, remove, "", 0},
        FrameListCase{"MoveLeftFollowsTheFrame", 3, 1, left, "BAC", 0},
        FrameListCase{"MoveRightFollowsTheFrame", 3, 1, right, "ACB", 2},
        FrameListCase{"NothingLeftOfTheFirst", 3, 0, left, "", 0},
        FrameListCase{"NothingRightOfTheLast", 3, 2, right, "", 2},
        FrameListCase{"ReverseKeepsThePictureSelected", 5, 1, reverse, "EDCBA", 3},
        FrameListCase{"ReverseNeedsTwoFrames", 1, 0, reverse, "", 0},
        FrameListCase{"PingPong", 4, 1, ping_pong, "ABCDCB", 1},
        FrameListCase{"PingPongNeedsThreeFrames", 2, 0, ping_pong, "", 0},
        FrameListCase{"PingPongStopsShortOf256", 130, 0, ping_pong, "", 0}),
    [](const auto& info) { return info.param.name; });

TEST(PingPong, TwiceGivesTheLoopOfTheLoop) {
    auto s = state_with(art("a", 1, 1, 4));
    editor::ping_pong_frames(s);
    editor::ping_pong_frames(s);
    // The second pass mirrors the inner frames of ABCDCB back onto its end.
    EXPECT_EQ(order(s.art), "ABCDCBCDCB");
}

TEST(PingPong, MayFillTheArtTo256Frames) {
    auto s = state_with(art("a", 1, 1, 129));
    editor::ping_pong_frames(s);
    // 129 + 127 = 256, the largest count that still fits.
    EXPECT_EQ(s.art.frames.size(), 256u);
    EXPECT_FALSE(editor::frames_fit(s, 1));
}

TEST(FrameOps, EndADragWhenTheFramesChange) {
    const std::vector<std::function<void(EditorState&)>> ops{blank, duplicate, remove, left, right, reverse, ping_pong,
                                                             editor::rotate_quarter_turn};
    // Each change, rotation included, must end a drag, since its base would no longer match the
    // frames.
    for (std::size_t i = 0; i < ops.size(); ++i) {
        auto s = state_with(art("a", 2, 3, 4));
        s.frame = 1;
        s.drag = editor::StrokeDrag{config::PixelFrame(6, 0), {{0, 0}}, false};
        ops[i](s);
        EXPECT_TRUE(std::holds_alternative<std::monostate>(s.drag)) << "operation " << i;
    }
}

constexpr std::uint32_t ink = draw::rgba(200, 10, 10);

EditorState one_frame(const std::vector<std::string_view>& rows) {
    config::PixelArt a = art("a", std::uint32_t(rows.front().size()), std::uint32_t(rows.size()));
    a.frames[0] = picture(rows, {{'#', ink}});
    return state_with(std::move(a));
}

std::vector<std::string> rows(const EditorState& s) { return rows_of(s.art.frames[s.frame], s.art.w, {{'#', ink}}); }

TEST(Flip, ReversesRowsOrColumnsOfTheCurrentFrameAndKeepsTheClickPoint) {
    auto s = one_frame({"##.", "#..", "..."});
    s.art.hotspot = {0, 0};
    editor::flip_vertical(s);
    // A vertical flip reverses the rows, then a horizontal flip reverses each row.
    EXPECT_EQ(rows(s), (std::vector<std::string>{"...", "#..", "##."}));
    editor::flip_horizontal(s);
    EXPECT_EQ(rows(s), (std::vector<std::string>{"...", "..#", ".##"}));
    EXPECT_EQ(s.art.hotspot, (std::array<std::uint32_t, 2>{0, 0}));
    EXPECT_EQ(s.pixel_revision, 2u);
    // Flips raise pixel_revision but not revision, and each flip is an undo step of its own.
    EXPECT_EQ(s.revision, 1u);
    EXPECT_EQ(s.undo.size(), 2u);
}

TEST(Rotate, TurnsEveryFrameAndTheCanvasAndTheClickPointFollows) {
    auto s = state_with(art("a", 14, 20, 2));
    s.art.frames[1][0] = ink;  // the top-left pixel
    const auto before = s.art;
    editor::rotate_quarter_turn(s);
    EXPECT_EQ(s.art.w, 20u);
    EXPECT_EQ(s.art.h, 14u);
    // A clockwise turn of a 14 × 20 art sends (x, y) to (h − 1 − y, x), so the click point (0, 0)
    // goes to (19, 0).
    EXPECT_EQ(s.art.hotspot, (std::array<std::uint32_t, 2>{19, 0}));
    EXPECT_EQ(s.art.frames[1][19], ink);  // now the top-right one
    EXPECT_EQ(s.revision, 2u);
    // Four quarter turns give back the art exactly.
    for (int i = 0; i < 3; ++i) editor::rotate_quarter_turn(s);
    EXPECT_EQ(s.art, before);
}

TEST(Rotate, PixelsTurnClockwise) {
    const auto turned = editor::rotate_pixels_cw(picture({"#..", "##."}, {{'#', ink}}), 3, 2);
    // A 3 × 2 picture turns into 2 × 3: the left column, read from the bottom up, becomes the top
    // row.
    EXPECT_EQ(rows_of(turned, 2, {{'#', ink}}), (std::vector<std::string>{"##", "#.", ".."}));
}

TEST(MoveContent, WhatLeavesTheCanvasIsLost) {
    auto s = one_frame({".#.#", "...#"});
    const std::int32_t step = editor::content_move_step(false);
    editor::move_frame_content(s, -step, 0);  // "Move right"
    // The expectations show a step of one cell. A negative x moves content right, and the pixels
    // at x 3 fall off and are not wrapped.
    EXPECT_EQ(rows(s), (std::vector<std::string>{"..#.", "...."}));
    editor::move_frame_content(s, +step, 0);  // "Move left"
    EXPECT_EQ(rows(s), (std::vector<std::string>{".#..", "...."}));
    editor::move_frame_content(s, 0, -step);  // "Move down"
    EXPECT_EQ(rows(s), (std::vector<std::string>{"....", ".#.."}));
    // Each of the three moves counted one pixel revision.
    EXPECT_EQ(s.pixel_revision, 3u);
    // The step with the flag set is 4 cells.
    EXPECT_EQ(editor::content_move_step(true), 4);
}

struct CentreCase {
    const char* name;
    std::vector<std::string_view> rows;
    std::array<std::uint32_t, 2> hotspot_before;
    std::vector<std::string> want;  // empty: already centred, nothing happens
    std::array<std::uint32_t, 2> hotspot_after;
};

class CenterOnCanvas : public testing::TestWithParam<CentreCase> {};

TEST_P(CenterOnCanvas, MovesTheContentAndTheClickPointTogether) {
    const CentreCase& c = GetParam();
    auto s = one_frame(c.rows);
    s.art.hotspot = c.hotspot_before;
    editor::center_on_canvas(s);
    if (c.want.empty()) {
        EXPECT_TRUE(s.undo.empty());
        EXPECT_EQ(s.revision, 1u);
    } else {
        EXPECT_EQ(rows(s), c.want);
        EXPECT_EQ(s.revision, 2u);
    }
    EXPECT_EQ(s.art.hotspot, c.hotspot_after);
}

INSTANTIATE_TEST_SUITE_P(
    Content, CenterOnCanvas,
    testing::Values(CentreCase{"ThreeWideOnEight", {"###....."}, {0, 0}, {"..###..."}, {2, 0}},
                    CentreCase{"ThreeWideOnNine", {"###......"}, {1, 0}, {"...###..."}, {4, 0}},
                    CentreCase{"ClickPointStaysOnTheCanvas", {"......#", "......."}, {1, 1}, {"...#...", "......."}, {0, 1}},
                    CentreCase{"AlreadyCentred", {".#.", "..."}, {2, 1}, {}, {2, 1}},
                    CentreCase{"NothingToCentre", {"...", "..."}, {2, 1}, {}, {2, 1}}),
    [](const auto& info) { return info.param.name; });

TEST(CenterOnCanvas, TakesTheUnionOfAllFrames) {
    auto s = state_with(art("a", 8, 1, 2, 0));
    s.art.frames[0] = picture({"#......."}, {{'#', ink}});
    s.art.frames[1] = picture({"..#....."}, {{'#', ink}});
    editor::center_on_canvas(s);
    // The union of both frames spans x 0 to 2, so both shift right by 2 together.
    EXPECT_EQ(rows_of(s.art.frames[0], 8, {{'#', ink}}), (std::vector<std::string>{"..#....."}));
    EXPECT_EQ(rows_of(s.art.frames[1], 8, {{'#', ink}}), (std::vector<std::string>{"....#..."}));
}

TEST(CenterClickPoint, UsesTheCurrentFramesContentOrTheCanvas) {
    auto s = one_frame({".....", ".#...", "...#.", "....."});
    editor::center_click_point(s);
    // The content spans (1, 1) to (3, 2), and its middle, rounded down, is (2, 1).
    EXPECT_EQ(s.art.hotspot, (std::array<std::uint32_t, 2>{2, 1}));
    EXPECT_EQ(s.revision, 2u);

    // Pixels of alpha 20 or less are no content: the middle of 14 × 20.
    auto faint = state_with(art("f", 14, 20, 1, draw::rgba(255, 255, 255, 20)));
    editor::center_click_point(faint);
    // Alpha 20 counts as empty, so the expected (6, 9) is the canvas middle, and it is still an
    // undo step.
    EXPECT_EQ(faint.art.hotspot, (std::array<std::uint32_t, 2>{6, 9}));
    EXPECT_EQ(faint.undo.size(), 1u);
}

}  // namespace

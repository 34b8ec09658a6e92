/*
 * Tests the editor's history and state helpers: the start values of a fresh state, load_art as an
 * undoable step, mark_saved, the undo stack's count and byte limits, undo and redo, the
 * recent-colour list and the choice tile width. Each test builds a state through the fixture.
 * Where that is quicker than real edits, it sets stacks or fields directly. It then checks
 * revision, frame, drag and saved alongside the art, since the history calls change these
 * together.
 */
#include <gtest/gtest.h>

#include "editor/choice_tiles.h"
#include "editor/frame_ops.h"
#include "editor/history.h"
#include "editor_fixture.h"

namespace {

using editor_test::art;
using editor_test::state_with;

TEST(EditorState, StartsWithTheGivenArtAndTheStartValues) {
    auto s = state_with(art("a", 14, 20));
    EXPECT_EQ(s.art.id, "a");
    // A fresh state starts at revision 1 and pixel_revision 0; the revision counts in the tests
    // below start from this 1.
    EXPECT_EQ(s.revision, 1u);
    EXPECT_EQ(s.pixel_revision, 0u);
    EXPECT_EQ(s.frame, 0u);
    EXPECT_FALSE(s.saved);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(s.drag));
    EXPECT_EQ(s.color, (config::Rgba{230, 40, 60, 255}));
    EXPECT_EQ(s.color2, (config::Rgba{20, 20, 24, 255}));
    EXPECT_EQ(s.size, 8.0f);
    EXPECT_EQ(s.thickness, 3.0f);
    EXPECT_EQ(s.smoothing, 0.0f);
    EXPECT_TRUE(s.soft_edges && s.onion && s.grid && s.all_frames);
    EXPECT_FALSE(s.mirror || s.fine);
    EXPECT_EQ(s.style, draw::ShapeStyle::FillOutline);
    EXPECT_EQ(s.background, editor::CanvasBackground::Checkerboard);
    EXPECT_EQ(s.tool, editor::EditorTool::Pencil);
}

TEST(LoadArt, IsAnUndoStepThatCountsAsSavedAndEndsTheDrag) {
    auto s = state_with(art("old", 14, 20, 3));
    s.frame = 2;
    // An active drag and a pending redo step are set up so the test can show that load_art ends
    // the one and clears the other.
    s.drag = editor::StrokeDrag{};
    s.redo.push_back({art("r", 1, 1), 0});
    ASSERT_TRUE(editor::load_art(s, art("new", 32, 32)));

    ASSERT_EQ(s.undo.size(), 1u);
    EXPECT_EQ(s.undo[0].art.id, "old");
    EXPECT_EQ(s.undo[0].frame, 2u);
    EXPECT_TRUE(s.redo.empty());
    EXPECT_EQ(s.art.id, "new");
    ASSERT_TRUE(s.saved);
    EXPECT_EQ(*s.saved, s.art);
    EXPECT_EQ(s.frame, 0u);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(s.drag));
    // load_art bumps the revision once, from 1 to 2.
    EXPECT_EQ(s.revision, 2u);

    // Undo brings the old art back; the saved copy stays the loaded one.
    editor::undo(s);
    EXPECT_EQ(s.art.id, "old");
    EXPECT_EQ(s.frame, 2u);
    // Undo restores the art and its frame but leaves saved alone, so the state now differs from
    // its saved copy.
    EXPECT_EQ(s.saved->id, "new");
}

TEST(LoadArt, RefusesADamagedArtAndChangesNothing) {
    auto wrong_length = art("d", 4, 4, 2);
    wrong_length.frames[1].pop_back();
    auto no_frames = art("d", 4, 4, 0);
    // Four damaged arts: zero width, a width of 257, no frames, and a frame one pixel short of w ×
    // h.
    const std::vector<config::PixelArt> damaged{art("d", 0, 4), art("d", 257, 1), no_frames, wrong_length};
    for (const auto& bad : damaged) {
        auto s = state_with(art("a", 14, 20));
        // The streamed message gives the size and frame count so a failing case can be told apart.
        EXPECT_FALSE(editor::load_art(s, bad)) << bad.w << " × " << bad.h << ", " << bad.frames.size() << " frames";
        EXPECT_EQ(s.art.id, "a");
        EXPECT_TRUE(s.undo.empty());
        EXPECT_FALSE(s.saved);
        EXPECT_EQ(s.revision, 1u);
    }
}

TEST(MarkSaved, CopiesTheCurrentArtOnly) {
    auto s = state_with(art("a", 4, 4));
    s.art.name = "Changed";
    editor::mark_saved(s);
    ASSERT_TRUE(s.saved);
    EXPECT_EQ(s.saved->name, "Changed");
    EXPECT_EQ(s.revision, 1u);
    EXPECT_TRUE(s.undo.empty());
}

TEST(PushUndo, The151stPushDropsTheOldestAndEveryPushClearsRedo) {
    auto s = state_with(art("a", 2, 2));
    for (int i = 0; i < 151; ++i) {
        s.art.name = std::to_string(i);
        // Each round first puts a step on redo, so the loop checks that every push clears redo,
        // not just the first.
        s.redo.push_back({s.art, 0});
        editor::push_undo(s);
        EXPECT_TRUE(s.redo.empty());
    }
    // 151 pushes against a limit of 150 steps: the step named 0 was dropped, leaving names 1 to
    // 150 from oldest to newest.
    ASSERT_EQ(s.undo.size(), 150u);
    EXPECT_EQ(s.undo.front().art.name, "1");
    EXPECT_EQ(s.undo.back().art.name, "150");
}

TEST(PushUndo, LargeArtsKeepTheNewestTenAndUpTo160MiB) {
    struct Case {
        std::size_t frames;
        std::size_t kept;
    };
    // 256 × 256 × 4 bytes: 100 frames are 26,214,400 bytes a step, so ten
    // steps pass 160 MiB and stay anyway; 40 frames are 10,485,760 bytes,
    // and sixteen of them make exactly 160 MiB, which is not over.
    for (const Case c : {Case{100, 10}, Case{40, 16}}) {
        auto s = state_with(art("big", 256, 256, c.frames));
        // Two pushes beyond the expected count, so the limit must actually drop steps.
        for (std::size_t i = 0; i < c.kept + 2; ++i) editor::push_undo(s);
        EXPECT_EQ(s.undo.size(), c.kept) << c.frames << " frames";
    }
}

TEST(UndoRedo, ReturnExactlyToTheStateBefore) {
    auto s = state_with(art("a", 3, 3, 3));
    s.frame = 1;
    editor::push_undo(s);
    s.art.name = "edited";
    s.art.frames[1][0] = 7;
    s.frame = 2;

    editor::undo(s);
    // The pushed step held the art before the name and pixel edits, and undo puts it back along
    // with frame 1; the revision goes from 1 to 2.
    EXPECT_EQ(s.art, art("a", 3, 3, 3));
    EXPECT_EQ(s.frame, 1u);
    EXPECT_EQ(s.revision, 2u);
    ASSERT_EQ(s.redo.size(), 1u);

    editor::redo(s);
    EXPECT_EQ(s.art.name, "edited");
    EXPECT_EQ(s.art.frames[1][0], 7u);
    EXPECT_EQ(s.frame, 2u);
    EXPECT_EQ(s.revision, 3u);
    EXPECT_EQ(s.undo.size(), 1u);
    EXPECT_TRUE(s.redo.empty());

    // Nothing to do on empty stacks.
    editor::redo(s);
    EXPECT_EQ(s.revision, 3u);
}

TEST(UndoRedo, UndoOfAddingAFrameOnTheLastFrameSelectsTheNewLast) {
    auto s = state_with(art("a", 2, 2, 3));
    s.frame = 2;
    // Adding a frame while on the last frame selects the new frame 3; undo then removes it and
    // selects the stored frame 2 again.
    editor::add_frame(s, false);
    ASSERT_EQ(s.frame, 3u);
    editor::undo(s);
    EXPECT_EQ(s.art.frames.size(), 3u);
    EXPECT_EQ(s.frame, 2u);

    // A step that names a frame the restored art lacks lands on its last.
    s.undo.push_back({art("b", 2, 2, 2), 5});
    editor::undo(s);
    // The step names frame 5 but art b has two frames, so the frame is clamped to 1, its last
    // index.
    EXPECT_EQ(s.frame, 1u);
}

TEST(UndoRedo, EndADragInProgress) {
    // The drag's base was taken from a 4 × 4 frame; the restored art is 8 × 8.
    for (const bool forwards : {false, true}) {
        auto s = state_with(art("small", 4, 4));
        (forwards ? s.redo : s.undo).push_back({art("large", 8, 8), 0});
        s.drag = editor::ShapeDrag{config::PixelFrame(16, 0), {0, 0}, {1, 1}, false, draw::DrawShape::Box};
        forwards ? editor::redo(s) : editor::undo(s);
        EXPECT_EQ(s.art.id, "large");
        EXPECT_TRUE(std::holds_alternative<std::monostate>(s.drag));
    }
}

struct RecentCase {
    const char* name;
    std::vector<config::Rgba> before;
    config::Rgba color;
    std::vector<config::Rgba> after;
};

class RememberColor : public testing::TestWithParam<RecentCase> {};

TEST_P(RememberColor, PutsTheColourFirstOnce) {
    const RecentCase& c = GetParam();
    auto s = state_with(art("a", 1, 1));
    s.recent = c.before;
    s.color = c.color;
    editor::remember_color(s);
    EXPECT_EQ(s.recent, c.after);
}

// An opaque grey with all three channels equal to v.
config::Rgba grey(std::uint8_t v) { return {v, v, v, 255}; }

std::vector<config::Rgba> greys(std::initializer_list<std::uint8_t> vs) {
    std::vector<config::Rgba> out;
    for (auto v : vs) out.push_back(grey(v));
    return out;
}

// The list holds at most ten colours, newest first. A colour already present moves to the front
// and is not added twice. A colour with alpha 0 is skipped. Colours with the same RGB but
// different alpha count as different.
INSTANTIATE_TEST_SUITE_P(
    Colours, RememberColor,
    testing::Values(RecentCase{"First", {}, grey(1), greys({1})},
                    RecentCase{"SameTwiceKeepsOne", greys({1}), grey(1), greys({1})},
                    RecentCase{"LaterEntryMovesToTheFront", greys({1, 2, 3}), grey(3), greys({3, 1, 2})},
                    RecentCase{"EleventhPushesTheOldestOut", greys({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), grey(11),
                               greys({11, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
                    RecentCase{"TransparentIsNeverKept", greys({1}), config::Rgba{5, 5, 5, 0}, greys({1})},
                    RecentCase{"AlphaCountsInTheComparison", greys({1}), config::Rgba{1, 1, 1, 254},
                               {config::Rgba{1, 1, 1, 254}, grey(1)}}),
    [](const auto& info) { return info.param.name; });

TEST(ChoiceTiles, TilesShareTheWidthLessTheGaps) {
    // The gap between tiles is 3: with 300 and 2 tiles, (300 − 3) / 2 = 148.5; with 306 and 3
    // tiles, (306 − 6) / 3 = 100; a single tile has no gap and takes all 300.
    EXPECT_FLOAT_EQ(editor::choice_tile_width(300, 2), 148.5f);
    EXPECT_FLOAT_EQ(editor::choice_tile_width(300, 1), 300);
    EXPECT_FLOAT_EQ(editor::choice_tile_width(306, 3), 100);
}

}  // namespace

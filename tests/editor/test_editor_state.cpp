/*
 * Checks the start values of new_editor_state, how load_art and mark_saved update history and the
 * saved copy, the two limits on undo history, and choice_tile_width. The local art helper fills
 * every frame with one opaque value.
 */
#include <gtest/gtest.h>

#include "editor/choice_tiles.h"
#include "editor/editor_state.h"

namespace {

config::PixelArt art(std::string id, std::uint32_t w, std::uint32_t h, std::size_t frames = 1) {
    config::PixelArt a;
    a.id = std::move(id);
    a.w = w;
    a.h = h;
    a.frames.assign(frames, config::PixelFrame(std::size_t{w} * h, 0xff0000ffu));
    return a;
}

}  // namespace

TEST(EditorState, StartsWithTheGivenArtAndTheStartValues) {
    auto s = editor::new_editor_state(art("a", 14, 20));
    EXPECT_EQ(s.art.id, "a");
    // revision starts at 1, and each art-level change below raises it by one.
    EXPECT_EQ(s.revision, 1u);
    EXPECT_EQ(s.frame, 0u);
    EXPECT_FALSE(s.saved_copy);
    EXPECT_EQ(s.color, (config::Rgba{230, 40, 60, 255}));
    EXPECT_EQ(s.color2, (config::Rgba{20, 20, 24, 255}));
    EXPECT_EQ(s.brush_size, 8.0f);
    EXPECT_EQ(s.thickness, 3.0f);
    EXPECT_TRUE(s.soft_edges && s.onion_skin && s.grid && s.every_frame);
    EXPECT_FALSE(s.mirror || s.linear_filter);
    EXPECT_EQ(s.shape_style, 2);
    EXPECT_EQ(s.background, 0);
}

TEST(EditorState, LoadingArtIsAnUndoStepAndCountsAsSaved) {
    auto s = editor::new_editor_state(art("old", 14, 20, 3));
    s.frame = 2;
    // A stroke and a redo entry are set up so the test can see load_art clear them.
    s.stroke = editor::Stroke{};
    s.redo.push_back({art("r", 1, 1), 0});
    editor::load_art(s, art("new", 32, 32));

    ASSERT_EQ(s.undo.size(), 1u);
    EXPECT_EQ(s.undo[0].art.id, "old");
    // The undo step keeps the old frame index as well as the old art.
    EXPECT_EQ(s.undo[0].frame, 2u);
    EXPECT_TRUE(s.redo.empty());
    EXPECT_EQ(s.art.id, "new");
    ASSERT_TRUE(s.saved_copy);
    EXPECT_EQ(*s.saved_copy, s.art);
    EXPECT_EQ(s.frame, 0u);
    EXPECT_FALSE(s.stroke);
    EXPECT_EQ(s.revision, 2u);
}

TEST(EditorState, MarkSavedCopiesTheCurrentArtOnly) {
    auto s = editor::new_editor_state(art("a", 4, 4));
    s.art.name = "Changed";
    editor::mark_saved(s);
    ASSERT_TRUE(s.saved_copy);
    EXPECT_EQ(s.saved_copy->name, "Changed");
    EXPECT_EQ(s.revision, 1u);
    EXPECT_TRUE(s.undo.empty());
}

TEST(EditorState, UndoHistoryKeepsAtMost150Steps) {
    auto s = editor::new_editor_state(art("a", 2, 2));
    // 160 pushes against a cap of 150: the first 10 are dropped, so the oldest kept is "10".
    for (int i = 0; i < 160; ++i) {
        s.art.name = std::to_string(i);
        editor::push_undo(s);
    }
    ASSERT_EQ(s.undo.size(), 150u);
    EXPECT_EQ(s.undo.front().art.name, "10");
    EXPECT_EQ(s.undo.back().art.name, "159");
}

TEST(EditorState, LargeArtsKeepTheNewestTenWhateverTheySize) {
    // 256 × 256 × 4 bytes × 64 frames = 16 MiB a step: ten of them pass the
    // 160 MiB limit exactly, the eleventh does not.
    auto s = editor::new_editor_state(art("big", 256, 256, 64));
    // Twelve pushes of 16 MiB each stop at ten.
    for (int i = 0; i < 12; ++i) editor::push_undo(s);
    EXPECT_EQ(s.undo.size(), 10u);
}

TEST(ChoiceTiles, TilesShareTheWidthLessTheGaps) {
    // The expectations fit gaps of 3 points: (300 − 3) / 2 = 148.5 and (306 − 2 × 3) / 3 = 100.
    EXPECT_FLOAT_EQ(editor::choice_tile_width(300, 2), 148.5f);
    EXPECT_FLOAT_EQ(editor::choice_tile_width(300, 1), 300);
    EXPECT_FLOAT_EQ(editor::choice_tile_width(306, 3), 100);
}

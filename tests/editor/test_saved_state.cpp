// The save button's "Saved" state, worked out from revisions and shared
// frames, against the full comparison of the art with the saved copy; and
// the history keeping unchanged frames once.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "editor/frame_ops.h"
#include "editor/history.h"
#include "editor_fixture.h"

namespace {

using editor_test::art;
using editor_test::state_with;

// A one-pixel stroke on the current frame, as the canvas makes one.
void stroke(editor::EditorState& s, std::uint32_t colour, std::size_t at = 0) {
    editor::push_undo(s);
    editor::current_frame(s)[at] = colour;
    editor::pixels_changed(s);
}

TEST(SavedState, FollowsTheFullComparisonThroughEditsUndoAndRedo) {
    auto s = state_with(art("a", 16, 16, 4));
    ASSERT_TRUE(editor::load_art(s, art("loaded", 16, 16, 4)));
    struct Step {
        const char* what;
        std::function<void(editor::EditorState&)> act;
        bool saved;
    };
    const std::uint32_t frame_one = 0xff000002u;  // what frame 1 of the fixture holds
    const std::vector<Step> steps{
        {"just loaded", [](auto&) {}, true},
        {"a stroke", [](auto& s) { stroke(s, 0xff0000ffu); }, false},
        {"undone", [](auto& s) { editor::undo(s); }, true},
        {"redone", [](auto& s) { editor::redo(s); }, false},
        {"undone again", [](auto& s) { editor::undo(s); }, true},
        {"a stroke in the colour already there", [&](auto& s) { stroke(s, 0xff000001u); }, true},
        {"on another frame", [](auto& s) { s.frame = 1; }, true},
        {"a stroke there", [](auto& s) { stroke(s, 0u, 255); }, false},
        {"painted back by hand", [&](auto& s) { stroke(s, frame_one, 255); }, true},
        {"renamed", [](auto& s) { s.art.name = "other"; }, false},
        {"named back", [](auto& s) { s.art.name = "My cursor"; }, true},
        {"a frame added", [](auto& s) { editor::add_frame(s, true); }, false},
        {"and undone", [](auto& s) { editor::undo(s); }, true},
        {"slower", [](auto& s) { s.art.frame_ms = 250; }, false},
        {"marked saved", [](auto& s) { editor::mark_saved(s); }, true},
        {"another art loaded over it", [](auto& s) { editor::load_art(s, art("next", 8, 8)); }, true},
        {"back to the first by undo", [](auto& s) { editor::undo(s); }, false},
        {"no saved copy", [](auto& s) { s.saved.reset(); }, false},
    };
    for (const Step& step : steps) {
        step.act(s);
        const bool full = s.saved && *s.saved == s.art;
        EXPECT_EQ(editor::is_saved(s), full) << step.what;
        EXPECT_EQ(full, step.saved) << step.what;
        EXPECT_EQ(editor::is_saved(s), full) << step.what << ", asked again";
    }
}

// The distinct pixel buffers that the art, its history and its saved copy hold.
std::size_t buffers_held(const editor::EditorState& s) {
    std::set<const std::uint32_t*> seen;
    const auto add = [&](const config::PixelArt& a) {
        for (const auto& f : a.frames) seen.insert(f.data());
    };
    add(s.art);
    for (const auto& step : s.undo) add(step.art);
    for (const auto& step : s.redo) add(step.art);
    if (s.saved) add(*s.saved);
    return seen.size();
}

TEST(History, KeepsAFrameOnceForEveryStepThatDidNotChangeIt) {
    constexpr std::size_t frames = 32;
    auto s = state_with(art("big", 64, 64, frames));
    editor::mark_saved(s);
    for (int i = 0; i < 12; ++i) {
        s.frame = std::size_t(i) % 3;
        stroke(s, 0xff00ff00u + std::uint32_t(i), std::size_t(i));
    }
    EXPECT_EQ(s.undo.size(), 12u);
    // Every stroke made one frame anew; all else is shared.
    EXPECT_EQ(buffers_held(s), frames + 12);

    for (int i = 0; i < 5; ++i) editor::undo(s);
    EXPECT_EQ(buffers_held(s), frames + 12);
    EXPECT_FALSE(editor::is_saved(s));
    for (int i = 0; i < 7; ++i) editor::undo(s);
    EXPECT_TRUE(editor::is_saved(s));
    for (std::size_t i = 0; i < frames; ++i) EXPECT_TRUE(s.art.frames[i].shares_pixels_with(s.saved->frames[i])) << i;
}

}  // namespace

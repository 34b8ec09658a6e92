/*
 * Checks the editor's whole-drawing buttons. Recolouring changes every frame as one undo step. An
 * outline touch-up touches only the current frame when all_frames is off. snap_to_tip moves the
 * click point to the one visible pixel, or changes nothing on an empty drawing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "draw/pixel.h"
#include "editor/history.h"
#include "editor/touch_ups.h"
#include "editor_fixture.h"

namespace {

using editor_test::art;
using editor_test::state_with;

TEST(TouchUpButtons, ChangeEveryFrameInOneUndoStep) {
    auto s = state_with(art("a", 3, 1, 3, draw::rgba(10, 20, 30, 255)));
    const auto before = s.art;
    editor::recolor_art(s, adjust::RecolorOp::Invert);
    // Invert maps each channel c to 255 − c, so frame 0's 10, 20, 30 becomes 245, 235, 225.
    for (std::uint8_t i = 0; i < 3; ++i) EXPECT_EQ(s.art.frames[i][0], draw::rgba(245 - i, 235, 225)) << int(i);
    // One change raises the revision by one and adds a single undo entry.
    EXPECT_EQ(s.revision, 2u);
    ASSERT_EQ(s.undo.size(), 1u);
    editor::undo(s);
    EXPECT_EQ(s.art, before);
}

TEST(TouchUpButtons, OnlyTheCurrentFrameWhenChangeEveryFrameIsOff) {
    auto s = state_with(art("a", 3, 3, 2, 0));
    s.all_frames = false;
    s.frame = 1;
    s.art.frames[0][4] = s.art.frames[1][4] = draw::rgba(200, 200, 200);
    s.color2 = {1, 2, 3, 255};
    editor::touch_up(s, editor::TouchUp::Outline);
    // Index 4 is the centre of the 3 × 3 frame and index 1 the cell above it; frame 0 keeps its
    // own dot unoutlined.
    EXPECT_EQ(s.art.frames[1][1], draw::rgba(1, 2, 3));  // the cell above the dot
    EXPECT_EQ(s.art.frames[0][1], 0u);
}

TEST(SnapToTip, SetsTheClickPointOrDoesNothing) {
    auto s = state_with(art("a", 6, 6, 1, 0));
    s.art.frames[0][2 * 6 + 3] = draw::rgba(9, 9, 9, 111);
    editor::snap_to_tip(s);
    // The only visible pixel is at index 2 × 6 + 3, which is x = 3, y = 2.
    EXPECT_EQ(s.art.hotspot, (std::array<std::uint32_t, 2>{3, 2}));
    EXPECT_EQ(s.undo.size(), 1u);

    auto empty = state_with(art("b", 6, 6, 1, 0));
    editor::snap_to_tip(empty);
    EXPECT_TRUE(empty.undo.empty());
    // With nothing drawn, neither the revision nor the undo history moves.
    EXPECT_EQ(empty.revision, 1u);
}

}  // namespace

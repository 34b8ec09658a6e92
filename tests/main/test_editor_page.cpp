// The editor page's controls through the toolkit without a window: the mode
// choice and the frame buttons at the frame limit.

#include <gtest/gtest.h>

#include "editor/editor_page.h"
#include "editor/frame_strip.h"
#include "editor/history.h"
#include "ui_fixture.h"

namespace {

config::PixelArt art_of(std::size_t frames) {
    config::PixelArt a = config::PixelArt::new_art(2, 2);
    a.frames.assign(frames, config::PixelFrame(4, 0));
    return a;
}

const ImVec2 origin(0, 0), column(330, 2400);

}  // namespace

TEST(EditorPage, ChoosingTheOtherModeStartsAFreshCanvasOneUndoAway) {
    app_test::Ui ui;
    editor::EditorState s = editor::new_editor_state(art_of(1));
    const auto before = s.art;
    auto page = [&] { editor::editor_page(s, {}); };
    // The box is 3 points inside the column; "Drawing" is the right one of two tiles.
    ui.click(ImVec2(330 * 0.75f, 17), origin, column, page);
    EXPECT_TRUE(s.art.smooth);
    EXPECT_EQ(s.art.w, 256u);
    EXPECT_EQ(s.art.name, "My drawing");
    EXPECT_FALSE(s.saved);
    ASSERT_EQ(s.undo.size(), 1u);

    ui.click(ImVec2(330 * 0.75f, 17), origin, column, page);  // the mode already chosen: nothing
    EXPECT_EQ(s.undo.size(), 1u);

    editor::undo(s);
    EXPECT_EQ(s.art, before);
}

TEST(EditorPage, TheFrameButtonsStopAtTheFrameLimit) {
    app_test::Ui ui;
    for (std::size_t frames : {editor::max_frames - 1, editor::max_frames}) {
        editor::EditorState s = editor::new_editor_state(art_of(frames));
        ui.click(ImVec2(12, 14), origin, ImVec2(600, 100), [&] { editor::frame_buttons(s); });  // "Frame"
        EXPECT_EQ(s.art.frames.size(), editor::max_frames) << frames;
    }
}

/*
 * Checks that the canvas header's frame and cell texts fall back from long form to short form to
 * nothing as the room shrinks, measuring each text at one unit per character.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "editor/page_text.h"

namespace {

// Every character one unit wide.
float characters(std::string_view s) { return static_cast<float>(s.size()); }

}  // namespace

TEST(CanvasHeaderText, FrameAndCellGoShortBeforeTheyGo) {
    struct Case {
        float room;
        std::optional<std::string_view> frame, cell;
    };
    const auto frame = editor::frame_number_texts(2, 10);
    const auto cell = editor::mouse_cell_texts(12, 4);
    // Frame index 2 is shown as 3. "Frame 3 of 10" needs 13 and "3/10" needs 4. The cell's "x 12,
    // y 4" needs 9 and "12, 4" needs 5. So at 4 only the frame still fits, and below 4 neither
    // does.
    const Case cases[] = {
        {13, "Frame 3 of 10", "x 12, y 4"},
        {12.9f, "3/10", "x 12, y 4"},
        {8, "3/10", "12, 4"},
        {5, "3/10", "12, 4"},
        {4, "3/10", std::nullopt},
        {3.9f, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(theme::first_fitting(frame, c.room, characters), c.frame) << c.room;
        EXPECT_EQ(theme::first_fitting(cell, c.room, characters), c.cell) << c.room;
    }
}

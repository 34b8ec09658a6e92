/*
 * Tests the plain value conversions behind the editor's side panels. They cover the preview frame
 * chosen from a clock, zoom that fits art in a box, and frames per second against milliseconds per
 * frame. They also cover opacity percent against alpha, swatch picking, the info line and the tool
 * tiles. Each is a pure function, so the tests compare results for chosen inputs, including
 * negative clocks, zero frames and zero milliseconds.
 */
#include <gtest/gtest.h>

#include "editor/panel_values.h"
#include "editor/tool_list.h"
#include "editor_fixture.h"

using namespace editor;

TEST(EditorPreview, FrameIndexFromTheClock) {
    struct Case {
        double t;
        std::size_t n;
        std::uint32_t frame_ms;
        std::size_t index;
    };
    // 1.35 s at 100 ms is 13.5 frames, floor 13, and 13 mod 4 = 1. 0.0025 s at 1 ms is 2.5, floor
    // 2. A negative clock, one frame, no frames or a clock of 1e30 s all give 0.
    const Case cases[] = {
        {1.25, 4, 100, 0},  // floor(12.5) = 12, 12 mod 4 = 0
        {1.35, 4, 100, 1},
        {-3, 4, 100, 0},
        {0.0025, 4, 0, 2},  // 0 ms counts as 1 ms
        {5, 1, 100, 0},
        {5, 0, 100, 0},
        {1e30, 3, 1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(preview_index(c.t, c.n, c.frame_ms), c.index) << c.t;
}

TEST(EditorPreview, ZoomFitsBoxesWholeWhenAtLeastOne) {
    // Zoom is the largest whole factor that fits both sides, so 92 / 20 = 4.6 gives 4; when the
    // art is larger than the box the zoom is the plain fraction.
    EXPECT_FLOAT_EQ(fit_zoom(92, 14, 20), 4);  // 56 × 80 in the preview
    EXPECT_FLOAT_EQ(fit_zoom(50, 14, 20), 2);  // 28 × 40 in a thumbnail
    EXPECT_FLOAT_EQ(fit_zoom(92, 256, 256), 92.0f / 256);
    EXPECT_FLOAT_EQ(fit_zoom(50, 256, 256), 50.0f / 256);
}

TEST(EditorPanels, SpeedInFramesPerSecond) {
    // 1000 / 12 = 83.3 gives 83 ms and 1000 / 30 gives 33; fps_of(83) reads back as 12, and 0 ms
    // gives 1000.
    EXPECT_FLOAT_EQ(fps_of(100), 10);
    EXPECT_EQ(frame_ms_of(12), 83u);
    EXPECT_FLOAT_EQ(fps_of(83), 12);
    EXPECT_EQ(frame_ms_of(30), 33u);
    EXPECT_EQ(frame_ms_of(1), 1000u);
    EXPECT_FLOAT_EQ(fps_of(0), 1000);
}

TEST(EditorPanels, OpacityInPercent) {
    // 1 percent is 2.55 and becomes 3, and 50 percent is 127.5 and becomes 128, so alpha rounds to
    // nearest; alpha 51 reads back as 20 percent.
    EXPECT_EQ(alpha_of(1), 3);
    EXPECT_EQ(alpha_of(100), 255);
    EXPECT_EQ(alpha_of(50), 128);
    EXPECT_FLOAT_EQ(opacity_of(255), 100);
    EXPECT_FLOAT_EQ(opacity_of(51), 20);
}

TEST(EditorPanels, SwatchesKeepTheOpacityUnlessTheyBringTheirOwn) {
    const config::Rgba white{255, 255, 255, 255};
    // An opaque swatch takes the current colour's alpha, and a current alpha of 0 becomes 1; a
    // swatch with its own alpha, 60 here, keeps it.
    EXPECT_EQ(pick_swatch({230, 40, 60, 128}, white), (config::Rgba{255, 255, 255, 128}));
    EXPECT_EQ(pick_swatch({230, 40, 60, 0}, white), (config::Rgba{255, 255, 255, 1}));
    EXPECT_EQ(pick_swatch({230, 40, 60, 200}, {1, 2, 3, 60}), (config::Rgba{1, 2, 3, 60}));
    EXPECT_EQ(palette[7], (config::Rgba{0xE6, 0x28, 0x3C, 255}));
    // The alpha byte is left out of the hex text.
    EXPECT_EQ(hex_text({0xE6, 0x28, 0x3C, 10}), "#E6283C");
}

TEST(EditorPanels, InfoLineAndToolTiles) {
    auto a = editor_test::art("a", 14, 20);
    EXPECT_EQ(art_info_line(a), "14 \xc3\x97 20 pixels \xc2\xb7 1 frame");
    a = editor_test::art("a", 256, 256, 3);
    a.smooth = true;
    // Smooth art is described as a canvas rather than pixels, and the frame count takes the
    // plural.
    EXPECT_EQ(art_info_line(a), "256 \xc3\x97 256 canvas \xc2\xb7 3 frames");

    EXPECT_EQ(tools_for_mode(false).size(), 10u);
    EXPECT_EQ(tools_for_mode(true).size(), 11u);
    // With true the list gains one tool, ClickPoint at index 5, and in the same 330-unit width the
    // tiles narrow from 61 to 50.
    EXPECT_EQ(tools_for_mode(true)[5], EditorTool::ClickPoint);
    EXPECT_FLOAT_EQ(tool_tile_width(330, tools_per_row(10)), 61);
    EXPECT_FLOAT_EQ(tool_tile_width(330, tools_per_row(11)), 50);
    EXPECT_EQ(tool_hover_text(EditorTool::Eraser, false), "Erase to transparent.  (E)");
    EXPECT_EQ(tool_tile(EditorTool::Pencil, true).label, "Brush");
    EXPECT_FLOAT_EQ(max_thickness(false), 3);
}

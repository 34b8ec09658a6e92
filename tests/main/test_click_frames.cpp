/*
 * Checks the click-frame source handed to the overlay, which gives each effect kind, by index, a
 * duration and a rendered square picture of four bytes per pixel. It also checks the SDL hints
 * that are set before the window starts.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "main/click_frames.h"
#include "main/window.h"

TEST(ClickFrames, TheOverlayGetsTheRenderersDurationsAndPictures) {
    const platform::ClickFrameSource source = app::click_frame_source();
    EXPECT_EQ(source.duration_ms(0), 560);   // Ink ripple
    EXPECT_EQ(source.duration_ms(38), 1100);  // Snow
    EXPECT_EQ(source.duration_ms(255), 0) << "no kind plays for no time";

    // The colour packs red in the low byte, then green, then blue; the picture is side × side × 4
    // bytes.
    const auto picture = source.render(0, 232 | 74 << 8 | 44 << 16, 0.3f, 150);
    ASSERT_EQ(picture.size(), 150u * 150 * 4);
    bool drawn = false;
    // Reads the fourth byte of each pixel; any non-zero one means something was drawn.
    for (std::size_t i = 3; i < picture.size(); i += 4) drawn = drawn || picture[i] != 0;
    EXPECT_TRUE(drawn);
    // A side of 1 still gives one pixel of 4 bytes.
    EXPECT_EQ(source.render(0, 0, 0.3f, 1).size(), 4u);
    // An unknown kind renders nothing.
    EXPECT_TRUE(source.render(255, 0, 0.3f, 150).empty());
}

TEST(ToolkitHints, TheWindowIsPerMonitorDpiAwareAndScaled) {
    app::set_toolkit_hints();
    EXPECT_EQ(std::string(SDL_GetHint(SDL_HINT_WINDOWS_DPI_AWARENESS)), "permonitorv2");
    EXPECT_EQ(std::string(SDL_GetHint(SDL_HINT_WINDOWS_DPI_SCALING)), "1");
    EXPECT_EQ(std::string(SDL_GetHint(SDL_HINT_APP_NAME)), "Morlo");
}

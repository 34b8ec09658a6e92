// Where the main window opens on displays of different sizes and DPIs: the
// frame and the whole window on the usable area, as large as fits.
#include <gtest/gtest.h>

#include <cmath>

#include "main/window_placement.h"

namespace {

struct Case {
    const char* what;
    app::ScreenBox work;  // in the window system's units
    float dpi;
    app::WindowFrame frame;  // pixels
    app::ScreenBox inner;
    int min_w, min_h;
};

// Windows 10's frame: a title bar of 31 pixels at 100 % and resize borders of 8, both growing with the DPI.
app::WindowFrame frame_at(float dpi) {
    const float s = dpi / 96;
    return {static_cast<int>(std::lround(31 * s)), static_cast<int>(std::lround(8 * s)),
            static_cast<int>(std::lround(8 * s)), static_cast<int>(std::lround(8 * s))};
}

}  // namespace

TEST(WindowPlacement, TheWindowAndItsFrameLieOnTheUsableArea) {
    const Case cases[] = {
        // Room enough: the full size, centred in the room the frame leaves.
        {"1920 x 1080 at 100 %", {0, 0, 1920, 1040}, 96, frame_at(96), {340, 131, 1240, 800}, 1000, 640},
        // 1920 × 1080 pixels at 150 % are 1280 × 720 points: 800 high does not fit under the
        // title bar of 47 pixels (32 points).
        {"1920 x 1080 at 150 %", {0, 0, 1280, 720}, 144, frame_at(144), {20, 32, 1240, 680}, 1000, 640},
        // With a taskbar of 48 pixels (32 points) at the bottom.
        {"1920 x 1080 at 150 %, taskbar", {0, 0, 1280, 688}, 144, frame_at(144), {20, 32, 1240, 648}, 1000, 640},
        // A taskbar at the top moves the title bar below it.
        {"taskbar at the top", {0, 40, 1920, 1040}, 96, frame_at(96), {340, 171, 1240, 800}, 1000, 640},
        // 1366 × 768 at 125 %: even the minimum does not fit, so it gives way too.
        {"1366 x 768 at 125 %", {0, 0, 1093, 576}, 120, frame_at(120), {8, 32, 1077, 536}, 1000, 536},
        // 1280 × 720 at 100 % with a taskbar: not as high as the window, higher than its minimum.
        {"1280 x 720 at 100 %", {0, 0, 1280, 680}, 96, frame_at(96), {20, 31, 1240, 641}, 1000, 640},
        // A second display to the left of the first, its origin in pixels.
        {"second display", {-2560, 0, 1707, 960}, 144, frame_at(144), {-2560 + 8 + 225, 32 + 60, 1240, 800}, 1000, 640},
        // No frame at all (a virtual display without a window manager).
        {"no frame", {0, 0, 1600, 1000}, 96, {}, {180, 100, 1240, 800}, 1000, 640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const app::WindowPlacement p = app::place_window(c.work, c.dpi / 96, c.frame);
        EXPECT_EQ(p.inner.x, c.inner.x);
        EXPECT_EQ(p.inner.y, c.inner.y);
        EXPECT_EQ(p.inner.w, c.inner.w);
        EXPECT_EQ(p.inner.h, c.inner.h);
        EXPECT_EQ(p.min_w, c.min_w);
        EXPECT_EQ(p.min_h, c.min_h);

        // The rule itself: the frame, in units rounded up, stays inside the usable area.
        const float s = c.dpi / 96;
        const int top = static_cast<int>(std::ceil(c.frame.top / s));
        const int side = static_cast<int>(std::ceil(c.frame.left / s));
        EXPECT_GE(p.inner.y - top, c.work.y);
        EXPECT_GE(p.inner.x - side, c.work.x);
        EXPECT_LE(p.inner.x + p.inner.w + side, c.work.x + c.work.w);
        EXPECT_LE(p.inner.y + p.inner.h + static_cast<int>(std::ceil(c.frame.bottom / s)), c.work.y + c.work.h);
        EXPECT_LE(p.min_w, p.inner.w);
        EXPECT_LE(p.min_h, p.inner.h);
    }
}

TEST(WindowPlacement, AUsableAreaSmallerThanTheFrameStillGivesAWindow) {
    for (const float scale : {1.0f, 1.5f, 0.0f, std::nanf("")}) {
        const app::WindowPlacement p = app::place_window({100, 50, 40, 20}, scale, {60, 10, 10, 10});
        EXPECT_GE(p.inner.w, 1);
        EXPECT_GE(p.inner.h, 1);
        EXPECT_EQ(p.min_w, p.inner.w);
        EXPECT_EQ(p.min_h, p.inner.h);
        // The title bar's top stays on the area, the window's left edge too.
        EXPECT_GE(p.inner.x, 100);
        EXPECT_GE(p.inner.y, 50);
    }
}

#pragma once
// Where the main window opens and how large it may be, from the display's
// usable area (the screen less the taskbar) and its DPI. The window opens at
// 1240 × 800 points with a minimum of 1000 × 640; where that does not fit the
// usable area together with the window's frame, it is made as large as does
// fit, so that the title bar and the whole window are always on screen and
// the user can move it.
//
// Positions and sizes are in the units the window system places windows in:
// on Windows, with the toolkit's DPI scaling, a display's origin in pixels and
// everything inside it in points; elsewhere pixels. The frame (title bar and
// borders) is measured in pixels.

namespace app {

inline constexpr int window_width = 1240, window_height = 800;
inline constexpr int min_window_width = 1000, min_window_height = 640;

struct ScreenBox {
    int x = 0, y = 0, w = 0, h = 0;
};

// Thickness of the window's frame on each side, in pixels.
struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

struct WindowPlacement {
    ScreenBox inner;  // the window's inner area
    int min_w = 0, min_h = 0;
};

// pixels_per_unit: pixels of one window-system unit (DPI / 96 where the
// toolkit scales by DPI, else 1).
WindowPlacement place_window(ScreenBox work_area, float pixels_per_unit, WindowFrame frame);

}  // namespace app

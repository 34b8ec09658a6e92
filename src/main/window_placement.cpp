#include "main/window_placement.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// A frame of pixels in whole units, rounded up so that it is never cut off.
int frame_units(int pixels, float pixels_per_unit) {
    return static_cast<int>(std::ceil(static_cast<float>(std::max(0, pixels)) / pixels_per_unit));
}

}  // namespace

WindowPlacement place_window(ScreenBox work_area, float pixels_per_unit, WindowFrame frame) {
    if (!(pixels_per_unit > 0)) pixels_per_unit = 1;
    const int top = frame_units(frame.top, pixels_per_unit);
    const int left = frame_units(frame.left, pixels_per_unit);
    const int bottom = frame_units(frame.bottom, pixels_per_unit);
    const int right = frame_units(frame.right, pixels_per_unit);
    // What is left of the usable area for the inner area once the frame is on screen too.
    const int room_w = std::max(1, work_area.w - left - right);
    const int room_h = std::max(1, work_area.h - top - bottom);

    WindowPlacement p;
    p.inner.w = std::min(window_width, room_w);
    p.inner.h = std::min(window_height, room_h);
    // A minimum larger than the room would push the frame off the usable area.
    p.min_w = std::min(min_window_width, room_w);
    p.min_h = std::min(min_window_height, room_h);
    p.inner.x = work_area.x + left + (room_w - p.inner.w) / 2;
    p.inner.y = work_area.y + top + (room_h - p.inner.h) / 2;
    return p;
}

}  // namespace app

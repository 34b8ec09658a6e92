#pragma once
// Frame comparison for the cursor-file targets.

#include "render/frame/frame.h"

inline bool same_frame(const render::Frame& a, const render::Frame& b) {
    return a.width == b.width && a.height == b.height && a.hot_x == b.hot_x && a.hot_y == b.hot_y && a.rgba == b.rgba;
}

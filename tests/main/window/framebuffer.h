#pragma once
// What the window shows, read back from the graphics card after a frame is
// drawn and before it is shown.

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace window_test {

// The viewport's pixels as RGBA, top row first, every alpha opaque; its
// size in w and h.
inline std::vector<unsigned char> grab(int& w, int& h) {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    w = viewport[2];
    h = viewport[3];
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The card's rows run bottom-up.
    std::vector<unsigned char> rows(pixels.size());
    for (int y = 0; y < h; ++y)
        std::copy_n(&pixels[static_cast<std::size_t>(h - 1 - y) * w * 4], w * 4, &rows[static_cast<std::size_t>(y) * w * 4]);
    for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
    return rows;
}

}  // namespace window_test

#pragma once
// The program's own windows ("Settings", "Click effects"): anchored, not
// movable, resizable or collapsible, with a title and a close button. The
// toolkit draws neither window shadows nor this chrome, so both are drawn
// here: a soft shadow under the window, the rounded fill and outline, the
// title row and a rule under it.

#include <functional>

#include <imgui.h>

namespace app {

struct FixedWindow {
    const char* title;
    ImVec2 anchor;  // screen point the pivot sits on
    ImVec2 pivot;   // (0, 0) top-left … (1, 1) bottom-right of the window
    float margin;   // inner margin on every side
    float content_width;
    // Once shown, the window keeps its top edge where it opened and only its
    // height follows the content (it still never passes the screen's bottom).
    bool keep_top = false;
};

// Draws the window around `content`; false once its close button was clicked.
bool fixed_window(const FixedWindow& window, const std::function<void()>& content);

}  // namespace app

#pragma once
// Drawing steps of the customise panel, the live preview and the editor
// page's bars, beside the window's shared ones in main/ui_draw.h. Sizes are
// points.

#include <imgui.h>

#include <string_view>

#include "config/rgba.h"
#include "theme/fonts.h"

namespace app {

// A premultiplied colour as the toolkit's straight-alpha one, which blends
// to the same picture.
ImU32 from_premultiplied(const config::Rgba& c);

// One line of text cut with "..." to the width; the whole text shows as a
// tooltip while the mouse is over a cut line.
void label_fitted(std::string_view text, float size, ImU32 color, float width,
                  theme::Family family = theme::Family::Proportional);

// Text centred on the point, cut with "…" to the width when it is wider
// (whole characters, as theme::fitted_text); a cut text shows whole as a
// tooltip while the mouse is over it.
void text_centred_fitted(ImDrawList& painter, theme::Family family, float size, ImVec2 centre, float width,
                         ImU32 color, std::string_view text);

// The mouse is over the rectangle in the current window (nothing on top of it).
bool hovering(ImVec2 min, ImVec2 max);

// While alive, the current window's content ends `width` points right of
// the cursor: widgets that fill the available width take exactly that.
class RegionWidth {
public:
    explicit RegionWidth(float width);
    ~RegionWidth();
    RegionWidth(const RegionWidth&) = delete;
    RegionWidth& operator=(const RegionWidth&) = delete;

private:
    float content_right_;
    float work_right_;
};

}  // namespace app

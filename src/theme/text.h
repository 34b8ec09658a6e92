#pragma once
// Text at a given size in one of the theme's families, measured and painted
// outside the toolkit's layout.

#include <imgui.h>

#include <string_view>

#include "theme/fonts.h"

namespace theme {

ImVec2 text_size(Family family, float size, std::string_view text);

// Text with its top-left corner at the point.
void text_at(ImDrawList& painter, Family family, float size, ImVec2 at, ImU32 color, std::string_view text);

}  // namespace theme

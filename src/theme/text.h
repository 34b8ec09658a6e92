#pragma once
// Text at a given size in one of the theme's families, measured and painted
// outside the toolkit's layout.

#include <imgui.h>

#include <functional>
#include <string>
#include <string_view>

#include "theme/fonts.h"

namespace theme {

ImVec2 text_size(Family family, float size, std::string_view text);

// Text with its top-left corner at the point.
void text_at(ImDrawList& painter, Family family, float size, ImVec2 at, ImU32 color, std::string_view text);

// The text cut short to fit `width`, ending in "…": whole characters of its
// UTF-8 come off the end, then the spaces before the cut. The text itself
// when it fits; empty when not even "…" does. `measure` gives a text's width.
std::string fitted_text(std::string_view text, float width, const std::function<float(std::string_view)>& measure);

// The same, measured in the family at the size.
std::string fitted_text(Family family, float size, std::string_view text, float width);

}  // namespace theme

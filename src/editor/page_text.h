#pragma once
// Text of the editor's pages at a given size and family of the theme.

#include <imgui.h>

#include <string_view>

#include "theme/fonts.h"
#include "theme/text.h"

namespace editor {

inline constexpr ImU32 weak_text = IM_COL32(138, 140, 150, 255);

using theme::text_at;
using theme::text_size;

// A line laid out at the cursor, wrapped at the available width when asked.
void label(std::string_view text, float size, ImU32 color, bool wrap = false,
           theme::Family family = theme::Family::Proportional);

// Vertical space in points.
void space(float points);

}  // namespace editor

#pragma once
// Text of the editor's pages at a given size and family of the theme.

#include <imgui.h>

#include <array>
#include <cstddef>
#include <string>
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

// The canvas header's frame number, whole and short: "Frame 3 of 10", "3/10".
std::array<std::string, 2> frame_number_texts(std::size_t frame, std::size_t frames);

// The cell under the mouse, whole and short: "x 12, y 4", "12, 4".
std::array<std::string, 2> mouse_cell_texts(long x, long y);

}  // namespace editor

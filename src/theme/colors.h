/*
 * Fixed colours of the dark theme, each packed at compile time with the toolkit's IM_COL32 macro
 * from red, green, blue and alpha; every one is fully opaque.
 */
#pragma once
// The colours of the one dark theme, as the toolkit's packed colours.

#include <imgui.h>

namespace theme {

inline constexpr ImU32 accent = IM_COL32(232, 74, 44, 255);
inline constexpr ImU32 idle_control = IM_COL32(33, 33, 36, 255);
inline constexpr ImU32 hovered_control = IM_COL32(45, 45, 49, 255);
inline constexpr ImU32 muted_text = IM_COL32(138, 140, 150, 255);
inline constexpr ImU32 light_text = IM_COL32(230, 231, 235, 255);
inline constexpr ImU32 near_black = IM_COL32(11, 11, 12, 255);
inline constexpr ImU32 white = IM_COL32(255, 255, 255, 255);

// page_fill holds the same value as near_black, but the two are separate constants: changing one
// leaves the other as it is.
inline constexpr ImU32 page_fill = IM_COL32(11, 11, 12, 255);
inline constexpr ImU32 window_fill = IM_COL32(19, 19, 21, 255);
inline constexpr ImU32 outline = IM_COL32(40, 40, 44, 255);
inline constexpr ImU32 deepest_fill = IM_COL32(8, 8, 9, 255);
inline constexpr ImU32 faint_fill = IM_COL32(22, 22, 24, 255);
inline constexpr ImU32 link = IM_COL32(255, 146, 102, 255);
inline constexpr ImU32 open_fill = IM_COL32(27, 27, 27, 255);
inline constexpr ImU32 open_text = IM_COL32(210, 210, 210, 255);

}  // namespace theme

#pragma once
// The program's one dark look: fonts, spacing and every colour of the
// toolkit's style, installed once when the window's state is built.

#include "theme/fonts.h"

struct ImGuiContext;
struct ImGuiStyle;

namespace theme {

// Height of interactive controls and of rows laid out horizontally.
inline constexpr float control_height = 28.0f;
inline constexpr float slider_width = 180.0f;

// Fonts from the system's files (a missing file only changes which fonts
// are used), then the style. No failure.
void install(ImGuiContext& context, float pixels_per_point);

// The same with the families given, for callers that choose the files.
void install(ImGuiContext& context, FontSet fonts, float pixels_per_point);

// Spacing, rounding and colours of the dark look, applied in place.
void style(ImGuiStyle& style);

// The toolkit keeps one style; it gets the dark look whatever the system's
// light or dark setting says.
void style_all(ImGuiContext& context);

}  // namespace theme

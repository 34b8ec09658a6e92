#pragma once
// Text at a given size in one of the theme's families, measured and painted
// outside the toolkit's layout.

#include <imgui.h>

#include <functional>
#include <optional>
#include <span>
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

// The first of the forms of a text (longest first) no wider than `width`;
// none when not even the last fits.
std::optional<std::string_view> first_fitting(std::span<const std::string> forms, float width,
                                              const std::function<float(std::string_view)>& measure);
std::optional<std::string_view> first_fitting(Family family, float size, std::span<const std::string> forms,
                                              float width);

// A line of text set against the right end of the room from `left` to
// `right`: whole, its right edge on `right`, when it fits; else shortened as
// fitted_text does and starting at `left`. Whether it fits is decided on the
// widths alone, with a sixty-fourth of a point to spare, so the round-off of
// a position taken from them never cuts a text that fits.
struct PlacedText {
    float x = 0;
    std::string text;
};
PlacedText right_aligned(std::string_view text, float left, float right,
                         const std::function<float(std::string_view)>& measure);
PlacedText right_aligned(Family family, float size, std::string_view text, float left, float right);

}  // namespace theme

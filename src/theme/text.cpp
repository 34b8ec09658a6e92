/*
 * Measures and paints text in a theme family at a chosen size. The shortening and alignment
 * helpers take a width function, and their family-and-size overloads pass text_size as that
 * function.
 */
#include "theme/text.h"

#include <algorithm>

namespace theme {

ImVec2 text_size(Family family, float size, std::string_view text) {
    ImFont* f = font(family, size);
    // Before bake_fonts there is no font; the width is then 0 and the height the size.
    if (!f) return ImVec2(0, size);
    return f->CalcTextSizeA(size, 1e9f, 0, text.data(), text.data() + text.size());
}

void text_at(ImDrawList& painter, Family family, float size, ImVec2 at, ImU32 color, std::string_view text) {
    painter.AddText(font(family, size), size, at, color, text.data(), text.data() + text.size());
}

std::string fitted_text(std::string_view text, float width, const std::function<float(std::string_view)>& measure) {
    if (measure(text) <= width) return std::string(text);
    constexpr std::string_view ellipsis = "\u2026";
    std::string shown(text);
    // Drops one character per round until the text plus the ellipsis fits, measuring the whole
    // candidate each time.
    while (!shown.empty() && measure(shown + std::string(ellipsis)) > width) {
        // One character: its continuation bytes, then the byte that leads it.
        while (!shown.empty()) {
            const unsigned char last = static_cast<unsigned char>(shown.back());
            shown.pop_back();
            // UTF-8 continuation bytes are 10xxxxxx; the loop stops after popping the first byte
            // that is not one, the character's lead byte.
            if ((last & 0xC0) != 0x80) break;
        }
    }
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    // With every character gone, the ellipsis alone is still returned when it fits; otherwise the
    // result is empty.
    if (shown.empty() && measure(ellipsis) > width) return {};
    return shown + std::string(ellipsis);
}

std::string fitted_text(Family family, float size, std::string_view text, float width) {
    return fitted_text(text, width, [&](std::string_view s) { return text_size(family, size, s).x; });
}

std::optional<std::string_view> first_fitting(std::span<const std::string> forms, float width,
                                              const std::function<float(std::string_view)>& measure) {
    for (const std::string& form : forms)
        if (measure(form) <= width) return form;
    return std::nullopt;
}

std::optional<std::string_view> first_fitting(Family family, float size, std::span<const std::string> forms,
                                              float width) {
    return first_fitting(forms, width, [&](std::string_view s) { return text_size(family, size, s).x; });
}

PlacedText right_aligned(std::string_view text, float left, float right,
                         const std::function<float(std::string_view)>& measure) {
    constexpr float spare = 1.0f / 64;
    const float width = measure(text);
    // Example: a 40-point text in a 50-point room starts at right minus 40; std::max keeps it at
    // left when it overruns the room by no more than the spare.
    if (width <= right - left + spare) return {std::max(left, right - width), std::string(text)};
    return {left, fitted_text(text, right - left, measure)};
}

PlacedText right_aligned(Family family, float size, std::string_view text, float left, float right) {
    return right_aligned(text, left, right, [&](std::string_view s) { return text_size(family, size, s).x; });
}

}  // namespace theme

/*
 * Pure functions that the slider calls each frame: decimals and text for display, clamping for the
 * knob, and commit or parse for the values it writes.
 */
#include "theme/slider_math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace theme {

float slider_shown(float value, float min, float max) {
    if (std::isnan(value)) return min;
    return std::clamp(value, min, max);
}

float slider_commit(float value, float min, float max, float step) {
    float v = slider_shown(value, min, max);
    // Example: 0.37 with step 0.25 rounds 1.48 to 1, giving 0.25; the second clamp catches a
    // rounded multiple beyond max.
    if (step > 0) v = slider_shown(std::round(v / step) * step, min, max);
    return v;
}

int slider_decimals(float min, float max, float step, float rail_width) {
    if (step > 0) {
        int d = 0;
        // Multiplies the step by ten until it is whole within 1e-4: 0.25 becomes 25 after two
        // rounds, so 2; six at most.
        for (double scaled = step; d < 6 && std::abs(scaled - std::round(scaled)) > 1e-4; scaled *= 10) ++d;
        return d;
    }
    const double per_point = (static_cast<double>(max) - min) / std::max(rail_width, 1.0f);
    // A zero, reversed or not-a-number range shows whole numbers.
    if (!(per_point > 0)) return 0;
    // Example: 0 to 1 on a 200-point rail is 0.005 per point, whose negated log10 is about 2.3,
    // and the ceiling gives 3.
    return static_cast<int>(std::clamp(std::ceil(-std::log10(per_point)), 0.0, 3.0));
}

std::string slider_text(float value, int decimals, std::string_view suffix) {
    char number[64];
    std::snprintf(number, sizeof number, "%.*f", std::clamp(decimals, 0, 6), static_cast<double>(value));
    std::string text = number;
    // "-0" and "-0.0" after rounding a small negative value.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    text += suffix;
    return text;
}

std::optional<float> parse_slider_text(std::string_view text) {
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::nullopt;
    std::string number(text.substr(start));
    if (!number.empty() && number.front() == '+') number.erase(0, 1);
    if (const auto comma = number.find(','); comma != std::string::npos) number[comma] = '.';
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace theme

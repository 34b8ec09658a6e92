#pragma once
// Number texts of the JSON files and of the reader's messages.

#include <string>
#include <string_view>

namespace config {

// The shortest text that reads back to exactly this 32-bit value: plain
// decimal ("24.0", "0.18") while the magnitude is between 1e-6 and 1e13,
// exponent form outside ("1e-7", "3e38"). Finite values only.
std::string format_f32(float value);

// The same rule for a 64-bit value, plain between 1e-5 and 1e16; messages
// quote a number found in the text this way ("floating point `255.0`").
std::string format_f64(double value);

// A design field and its value as messages name them: "size 1e30",
// "outline_width -2.5", "rotation inf" ("inf", "-inf" or "NaN" for a value
// that is not finite).
std::string field_value_text(std::string_view field, float value);

}  // namespace config

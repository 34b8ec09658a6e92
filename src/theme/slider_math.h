#pragma once
// The arithmetic of the slider, apart from its drawing: where a value shows,
// what a move or a typed value writes, and the value's text.
//
// A slider shows its bound value clamped into the range but writes it only
// when the user moves the knob or types a value: a design read from a file
// keeps a value outside the range until the user changes it.

#include <optional>
#include <string>
#include <string_view>

namespace theme {

// Where the knob stands for the value: the value clamped into min … max,
// not-a-number at min.
float slider_shown(float value, float min, float max);

// What the user's new value writes: clamped into min … max and, with a step
// above 0, rounded to the nearest multiple of the step (halves away from
// zero), clamped again so that a step that does not divide the range stays
// inside it.
float slider_commit(float value, float min, float max, float step);

// Decimals the value is shown and dragged with: those of the step when
// there is one (0.1 gives 1); otherwise enough that one point of a rail of
// the given width moves the value by about one unit of the last decimal,
// 0 … 3.
int slider_decimals(float min, float max, float step, float rail_width);

// The value with that many decimals and the suffix, for example "24 px" or
// "1.5 px"; a negative zero shows as 0.
std::string slider_text(float value, int decimals, std::string_view suffix);

// A typed value: an optional sign and a decimal number (a comma serves as
// the decimal point too), white space around it and any text after it
// (the suffix the field showed) ignored. None when no number starts the text
// or it is not finite.
std::optional<float> parse_slider_text(std::string_view text);

}  // namespace theme

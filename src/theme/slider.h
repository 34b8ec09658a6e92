#pragma once
// The slider every customise section uses: a rail filled with the accent up
// to a round knob, the value with its unit in a field that also takes a
// typed value, and a label. Sizes are points.

#include <string_view>

#include "theme/theme.h"
#include "theme/widgets.h"

namespace theme {

struct SliderLook {
    std::string_view suffix;  // after the value, for example " px"
    float step = 0;           // above 0: values written are multiples of it
    bool value_field = true;
    float width = slider_width;  // of the rail
};

// The label follows the toolkit's rule: the text before "##" shows after the
// value field, the whole text identifies the slider. The knob shows the
// value clamped into min … max, but the value is written only when the user
// drags the knob or types a value (see slider_math.h); the response reports
// such a write as changed.
Response slider(std::string_view label, float& value, float min, float max, const SliderLook& look = {});

}  // namespace theme

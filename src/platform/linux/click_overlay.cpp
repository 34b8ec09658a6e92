// The Linux stand-in keeps the click-effect setting (click_effect_value.cpp)
// and shows no overlay.

#include "platform/click_effect_value.h"

namespace platform {

void start_click_overlay() {}

}  // namespace platform

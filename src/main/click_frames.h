#pragma once
// The click-effect renderer as the overlay takes it: the window hands it
// over before the first effect is switched on.

#include "platform/click_effect_value.h"

namespace app {

platform::ClickFrameSource click_frame_source();

}  // namespace app

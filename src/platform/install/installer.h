#pragma once
// Installs designs as the system's cursors and puts the defaults back.

#include "base/result.h"
#include "config/cursor_config.h"

namespace platform {

// Renders the design at the system scale and installs it on the normal cursor,
// or on all 14 cursor roles when replace_all is set.
morlo::Status apply_cursor_set(const config::CursorConfig& design, bool replace_all);

// Puts the system's default cursors back.
morlo::Status restore_default_cursors();

}  // namespace platform

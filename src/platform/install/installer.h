#pragma once
// Installs designs as the system's cursors. The installer renders; the door
// below it (platform/cursors.h) only turns frames into cursors.

#include <chrono>

#include "base/result.h"
#include "config/cursor_config.h"
#include "platform/cursors.h"  // restore_default_cursors

namespace platform {

// Renders the design at the system scale and installs it on the normal cursor,
// or on all 14 cursor roles when replace_all is set. The first failure stops;
// roles installed before it stay installed. While one install sets cursors,
// another (in any process) waits for it, up to `lock_wait`: of two at once,
// the one that gets to the system last wins whole.
morlo::Status apply_cursor_set(const config::CursorConfig& design, bool replace_all,
                               std::chrono::milliseconds lock_wait = cursor_install_wait);

}  // namespace platform

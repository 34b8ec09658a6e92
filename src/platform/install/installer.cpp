#include "platform/install/installer.h"

namespace platform {

morlo::Status apply_cursor_set(const config::CursorConfig&, bool) {
    return morlo::fail("installing cursors is not available yet");
}

morlo::Status restore_default_cursors() {
    return morlo::fail("restoring cursors is not available yet");
}

}  // namespace platform

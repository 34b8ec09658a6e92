// What waiting for the install lock means the same way on every system: a
// restore is a change of the system cursors like any install.

#include "platform/install_lock.h"

#include <utility>

#include "platform/cursors.h"

namespace platform {

morlo::Status restore_default_cursors(std::chrono::milliseconds lock_wait) {
    auto lock = lock_cursor_installs(lock_wait);
    if (!lock) return std::move(lock).take_error();
    return restore_default_cursors_locked(*lock);
}

}  // namespace platform

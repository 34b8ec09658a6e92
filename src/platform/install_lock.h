#pragma once
// One install of cursors at a time on a system. Two installs that overlap
// would each replace some of the roles and leave a set made of both designs,
// so whoever changes the system cursors (an install of a set or one cursor, a
// restore) holds this lock from its first cursor file to its last call to
// the system; another process, or another thread, waits for it.
//
// On Windows it is a named mutex of the session, whose system cursors it
// guards; one left by a program that crashed holding it is taken over. On the
// Linux stand-in it is a lock on the file "install.lock" in the stand-in's
// folder, which the system drops when its holder ends in any way.

#include <chrono>
#include <memory>

#include "base/result.h"

namespace platform {

struct InstallLockHandle;
struct InstallLockRelease {
    void operator()(InstallLockHandle* lock) const;
};
// Held while it lives. It is released on the thread that took it, and that
// thread never takes it a second time while holding it: on Linux the second
// wait would only end with the bound.
using CursorInstallLock = std::unique_ptr<InstallLockHandle, InstallLockRelease>;

// How long an install waits for one running elsewhere: long enough for one
// that writes fourteen large animated cursors to a slow disk, short enough
// that a stuck one does not hold the caller for good.
inline constexpr std::chrono::milliseconds cursor_install_wait{std::chrono::seconds(30)};

// The failure of a wait that reached its bound.
inline constexpr const char* another_install_running = "Another install of cursors is still running; try again";

// Takes the lock, waiting up to `bound` while someone else holds it. Errors:
// `another_install_running` when the bound passes, "Couldn't lock the system
// cursors: {}" with the system's text when the lock cannot be made.
morlo::Result<CursorInstallLock> lock_cursor_installs(std::chrono::milliseconds bound);

}  // namespace platform

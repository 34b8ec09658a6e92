// The install lock on Windows: a mutex named in the session's namespace.
// The system cursors belong to the session, so that is exactly who has to
// share them; other users' sessions neither wait for us nor can hold us up.
// The system releases the mutex of a holder that ends without letting go
// (a crash, a kill) and hands it to the next waiter as "abandoned": the
// cursors are then as the crashed install left them, which the waiter is
// about to replace whole, so it counts as taken.

#include "platform/install_lock.h"

#include <windows.h>

#include <string>

#include "platform/platform.h"

namespace platform {

struct InstallLockHandle {
    HANDLE mutex = nullptr;
};

void InstallLockRelease::operator()(InstallLockHandle* lock) const {
    ReleaseMutex(lock->mutex);
    CloseHandle(lock->mutex);
    delete lock;
}

namespace {

constexpr const wchar_t* mutex_name = L"Local\\Morlo.CursorInstall";

morlo::Error lock_failure(DWORD code) {
    return morlo::fail("Couldn't lock the system cursors: " + os_error_text(static_cast<int>(code)));
}

}  // namespace

morlo::Result<CursorInstallLock> lock_cursor_installs(std::chrono::milliseconds bound) {
    HANDLE mutex = CreateMutexW(nullptr, FALSE, mutex_name);
    if (mutex == nullptr) return lock_failure(GetLastError());
    // Bounds beyond a DWORD of milliseconds (49 days) are clamped short of INFINITE.
    const DWORD wait = bound.count() <= 0 ? 0 : bound.count() >= INFINITE ? INFINITE - 1 : DWORD(bound.count());
    const DWORD outcome = WaitForSingleObject(mutex, wait);
    if (outcome == WAIT_OBJECT_0 || outcome == WAIT_ABANDONED) return CursorInstallLock(new InstallLockHandle{mutex});
    const DWORD code = GetLastError();
    CloseHandle(mutex);
    if (outcome == WAIT_TIMEOUT) return morlo::fail(another_install_running);
    return lock_failure(code);
}

}  // namespace platform

// The install lock on Windows: a mutex named in the session's namespace.
// The system cursors belong to the session, so that is exactly who has to
// share them; other users' sessions neither wait for us nor can hold us up.
// The system releases the mutex of a holder that ends without letting go
// (a crash, a kill) and hands it to the next waiter as "abandoned": the
// cursors are then as the crashed install left them, which the waiter is
// about to replace whole, so it counts as taken.
//
// Every program of the user must be able to wait for the mutex, whichever
// of them made it. Made with the default security of a program run as
// administrator, it would grant the user's ordinary programs nothing, and
// they would fail at once instead of waiting. So it is made granting the
// user everything, and opened asking only for what waiting needs (taking
// and releasing a mutex needs no more), which also passes the integrity
// check of one made by an elevated program.

#include "platform/install_lock.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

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

// Security that grants this process's user every right on the mutex,
// whatever the process's token would give by default. Empty where the
// user cannot be read: the mutex then gets the default.
class UserOwnSecurity {
public:
    UserOwnSecurity() {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return;
        DWORD size = 0;
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        user_.resize(size);
        const bool read = size > 0 && GetTokenInformation(token, TokenUser, user_.data(), size, &size);
        CloseHandle(token);
        if (!read) return;
        PSID sid = reinterpret_cast<TOKEN_USER*>(user_.data())->User.Sid;
        const DWORD acl_size = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + GetLengthSid(sid);
        acl_.resize((acl_size + sizeof(DWORD) - 1) / sizeof(DWORD));
        auto* acl = reinterpret_cast<PACL>(acl_.data());
        if (!InitializeAcl(acl, acl_size, ACL_REVISION) ||
            !AddAccessAllowedAce(acl, ACL_REVISION, MUTEX_ALL_ACCESS, sid) ||
            !InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION) ||
            !SetSecurityDescriptorDacl(&descriptor_, TRUE, acl, FALSE))
            return;
        attributes_.nLength = sizeof(attributes_);
        attributes_.lpSecurityDescriptor = &descriptor_;
        attributes_.bInheritHandle = FALSE;
        made_ = true;
    }
    UserOwnSecurity(const UserOwnSecurity&) = delete;
    UserOwnSecurity& operator=(const UserOwnSecurity&) = delete;

    SECURITY_ATTRIBUTES* attributes() { return made_ ? &attributes_ : nullptr; }

private:
    std::vector<std::uint8_t> user_;  // TOKEN_USER, its SID behind it
    std::vector<DWORD> acl_;          // an ACL must lie on a DWORD boundary
    SECURITY_DESCRIPTOR descriptor_{};
    SECURITY_ATTRIBUTES attributes_{};
    bool made_ = false;
};

// The session's mutex, made or opened, with the right to wait for it only.
HANDLE open_install_mutex() {
    UserOwnSecurity security;
    HANDLE mutex = CreateMutexExW(security.attributes(), mutex_name, 0, SYNCHRONIZE);
    if (mutex != nullptr || GetLastError() != ERROR_ACCESS_DENIED) return mutex;
    // Where making objects in the namespace is refused, one already there
    // may still be opened.
    return OpenMutexW(SYNCHRONIZE, FALSE, mutex_name);
}

}  // namespace

morlo::Result<CursorInstallLock> lock_cursor_installs(std::chrono::milliseconds bound) {
    HANDLE mutex = open_install_mutex();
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

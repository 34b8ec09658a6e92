// The stand-in's install lock: flock on "install.lock" in the stand-in's
// folder. flock belongs to the open file, not the process, so two threads of
// one process exclude each other too, and the system drops it when the file
// is closed, by us or by the end of a killed holder. The file stays: removing
// it would let a waiter lock the removed file while a newcomer locks a new one.

#include "platform/install_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include "platform/linux/standin_paths.h"
#include "platform/platform.h"

namespace platform {

struct InstallLockHandle {
    int fd = -1;
};

void InstallLockRelease::operator()(InstallLockHandle* lock) const {
    if (lock->fd >= 0) ::close(lock->fd);
    delete lock;
}

namespace {

morlo::Error lock_failure(const std::string& reason) {
    return morlo::fail("Couldn't lock the system cursors: " + reason);
}

}  // namespace

morlo::Result<CursorInstallLock> lock_cursor_installs(std::chrono::milliseconds bound) {
    // With no folder for the stand-in there are no system cursors to share;
    // the install itself reports that it has nowhere to put them.
    auto dir = standin::state_dir();
    if (!dir) return CursorInstallLock(new InstallLockHandle{});
    std::error_code ec;
    std::filesystem::create_directories(*dir, ec);
    if (ec) return lock_failure(os_error_text(ec));

    // Open for writing too: where flock is carried out as a record lock (a
    // home folder on NFS), an exclusive lock needs a file open for writing.
    // Nothing is ever written to it. Not following a link and not waiting
    // for a writer keep a strange file in the lock's place from hanging us.
    // A lock file the user made read-only, or one on a read-only disk, is
    // still locked the way it always was.
    const std::filesystem::path file = *dir / "install.lock";
    constexpr int how = O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    CursorInstallLock lock(new InstallLockHandle{::open(file.c_str(), O_RDWR | how, 0644)});
    if (lock->fd < 0 && (errno == EACCES || errno == EROFS)) lock->fd = ::open(file.c_str(), O_RDONLY | how, 0644);
    if (lock->fd < 0) return lock_failure(os_error_text(errno));

    // flock has no bound of its own: try, and between tries sleep a little,
    // which is nothing beside the time an install holds the lock.
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        if (::flock(lock->fd, LOCK_EX | LOCK_NB) == 0) return lock;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return lock_failure(os_error_text(errno));
        if (std::chrono::steady_clock::now() >= deadline) return morlo::fail(another_install_running);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace platform

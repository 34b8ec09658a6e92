#pragma once
// Another process that takes the install lock and keeps it until it is
// ended, as a second program installing cursors would (Linux only). It is
// killed and reaped whatever becomes of the test, and it dies with the test's
// process: a child left running would keep the test's output open, and ctest
// would wait for it until its own timeout instead of reporting the failure.
// Its own output goes nowhere for the same reason.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "platform/install_lock.h"

namespace test_support {

class InstallLockHolder {
public:
    // Returns once the other process holds the lock (held() true), or has
    // failed to take it within `bound`.
    explicit InstallLockHolder(std::chrono::milliseconds bound) {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(ready[0]);
            (void)!std::freopen("/dev/null", "w", stdout);
            (void)!std::freopen("/dev/null", "w", stderr);
            auto lock = platform::lock_cursor_installs(bound);
            const char said = lock ? 'y' : 'n';
            (void)!write(ready[1], &said, 1);
            pause();
            _exit(0);
        }
        close(ready[1]);
        // The child answers within the bound, or ends, so this read ends too.
        char said = 0;
        held_ = pid_ > 0 && read(ready[0], &said, 1) == 1 && said == 'y';
        close(ready[0]);
    }
    InstallLockHolder(const InstallLockHolder&) = delete;
    InstallLockHolder& operator=(const InstallLockHolder&) = delete;
    ~InstallLockHolder() { end(); }

    bool held() const { return held_; }

    // Kills the holder, as a crash would; the system drops its lock.
    void end() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        held_ = false;
    }

private:
    pid_t pid_ = -1;
    bool held_ = false;
};

}  // namespace test_support

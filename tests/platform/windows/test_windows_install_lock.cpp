// The install lock on Windows: a named mutex of the session, taken over
// when its holder ended without letting go.

#include <gtest/gtest.h>

#include <thread>

#include "platform/install_lock.h"
#include "platform/install_lock_checks.h"

using namespace test_support;

TEST(WindowsInstallLock, ASecondHolderWaitsForTheFirst) { check_a_second_holder_waits_for_the_first(); }

TEST(WindowsInstallLock, ARestoreWaitsForAnInstall) { check_a_restore_waits_for_an_install(); }

TEST(WindowsInstallLock, TheBoundPassingGivesTheMessage) { check_the_bound_passing_gives_the_message(); }

TEST(WindowsInstallLock, ALockAbandonedByItsHolderIsTakenOver) {
    // A thread that ends holding the mutex abandons it, as a crashed
    // program does; the handle is let go of without releasing.
    std::thread([] {
        auto lock = platform::lock_cursor_installs(lock_surely_comes);
        ASSERT_TRUE(lock) << lock.error();
        (void)lock->release();
    }).join();
    auto after = platform::lock_cursor_installs(lock_surely_comes);
    EXPECT_TRUE(after) << after.error();
}

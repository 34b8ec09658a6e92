// The stand-in's install lock: a file lock in the stand-in's folder, which a
// killed holder drops.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/install_lock.h"
#include "platform/install_lock_checks.h"
#include "support/temp_home.h"

using namespace test_support;
namespace fs = std::filesystem;

TEST(StandinInstallLock, ASecondHolderWaitsForTheFirst) {
    TempHome home;
    check_a_second_holder_waits_for_the_first();
    EXPECT_TRUE(fs::is_regular_file(home.state() / "morlo-standin" / "install.lock"));
}

TEST(StandinInstallLock, ARestoreWaitsForAnInstall) {
    TempHome home;
    check_a_restore_waits_for_an_install();
}

TEST(StandinInstallLock, TheBoundPassingGivesTheMessage) {
    TempHome home;
    check_the_bound_passing_gives_the_message();
}

TEST(StandinInstallLock, AKilledHolderLeavesItFree) {
    TempHome home;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        auto lock = platform::lock_cursor_installs(lock_surely_comes);
        const char said = lock ? 'y' : 'n';
        (void)!write(ready[1], &said, 1);
        pause();
        _exit(0);
    }
    close(ready[1]);
    char said = 0;
    ASSERT_EQ(read(ready[0], &said, 1), 1);
    close(ready[0]);
    ASSERT_EQ(said, 'y');
    EXPECT_EQ(platform::lock_cursor_installs(std::chrono::milliseconds(0)).error(),
              "Another install of cursors is still running; try again");

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    auto after = platform::lock_cursor_installs(std::chrono::milliseconds(0));
    EXPECT_TRUE(after) << after.error();
}

TEST(StandinInstallLock, AFolderThatCannotBeMadeNamesTheCause) {
    TempHome home;
    write_file(home.state(), "a file where the state folder should be");
    auto lock = platform::lock_cursor_installs(lock_surely_comes);
    ASSERT_FALSE(lock);
    EXPECT_TRUE(lock.error().starts_with("Couldn't lock the system cursors: ")) << lock.error();
    EXPECT_NE(lock.error().find("(os error "), std::string::npos) << lock.error();
}

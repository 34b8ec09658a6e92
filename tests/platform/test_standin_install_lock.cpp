// The stand-in's install lock: a file lock in the stand-in's folder, which a
// killed holder drops.

#include <fcntl.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/install_lock.h"
#include "platform/install_lock_checks.h"
#include "support/install_lock_holder.h"
#include "support/temp_home.h"

using namespace test_support;
namespace fs = std::filesystem;

namespace {

// How this process has `file` open (O_RDONLY, O_WRONLY or O_RDWR); -1 when it has not.
int access_mode_of(const fs::path& file) {
    const fs::path wanted = fs::canonical(file);
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (fs::read_symlink(entry.path(), ec) != wanted || ec) continue;
        const int flags = fcntl(std::stoi(entry.path().filename().string()), F_GETFL);
        if (flags >= 0) return flags & O_ACCMODE;
    }
    return -1;
}

}  // namespace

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
    InstallLockHolder holder(lock_surely_comes);
    ASSERT_TRUE(holder.held());
    EXPECT_EQ(platform::lock_cursor_installs(std::chrono::milliseconds(0)).error(),
              "Another install of cursors is still running; try again");

    holder.end();
    auto after = platform::lock_cursor_installs(std::chrono::milliseconds(0));
    EXPECT_TRUE(after) << after.error();
}

// Where flock is carried out as a record lock (a home folder on NFS), an
// exclusive lock needs the file open for writing.
TEST(StandinInstallLock, TheLockFileIsOpenForWriting) {
    TempHome home;
    auto lock = platform::lock_cursor_installs(lock_surely_comes);
    ASSERT_TRUE(lock) << lock.error();
    EXPECT_EQ(access_mode_of(home.state() / "morlo-standin" / "install.lock"), O_RDWR);
}

TEST(StandinInstallLock, AFolderThatCannotBeMadeNamesTheCause) {
    TempHome home;
    write_file(home.state(), "a file where the state folder should be");
    auto lock = platform::lock_cursor_installs(lock_surely_comes);
    ASSERT_FALSE(lock);
    EXPECT_TRUE(lock.error().starts_with("Couldn't lock the system cursors: ")) << lock.error();
    EXPECT_NE(lock.error().find("(os error "), std::string::npos) << lock.error();
}

// The install lock on Windows: a named mutex of the session, taken over
// when its holder ended without letting go, and waited for by every program
// of the user whoever made it.

#include <windows.h>
#include <aclapi.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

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

namespace {

// An access list that grants this process's user `rights` and nothing more.
std::vector<DWORD> user_may_only(DWORD rights) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<std::uint8_t> user(size);
    const bool read = size > 0 && GetTokenInformation(token, TokenUser, user.data(), size, &size);
    CloseHandle(token);
    if (!read) return {};
    PSID sid = reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
    const DWORD acl_size = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + GetLengthSid(sid);
    std::vector<DWORD> acl((acl_size + sizeof(DWORD) - 1) / sizeof(DWORD));
    if (!InitializeAcl(reinterpret_cast<PACL>(acl.data()), acl_size, ACL_REVISION) ||
        !AddAccessAllowedAce(reinterpret_cast<PACL>(acl.data()), ACL_REVISION, rights, sid))
        return {};
    return acl;
}

}  // namespace

// A program run as administrator makes the mutex with its own default
// security, which grants the user's ordinary programs nothing they could
// open it with for everything. Stood in for by a mutex whose security lets
// this user do no more than wait for it: the lock still waits for its
// holder and then takes it, instead of failing at once.
TEST(WindowsInstallLock, AMutexItsMakerLetsOthersOnlyWaitForIsWaitedFor) {
    std::vector<DWORD> wait_only = user_may_only(SYNCHRONIZE);
    std::vector<DWORD> everything = user_may_only(MUTEX_ALL_ACCESS);
    ASSERT_FALSE(wait_only.empty());
    ASSERT_FALSE(everything.empty());

    std::mutex m;
    std::condition_variable changed;
    bool held = false, let_go = false;
    DWORD secured = ERROR_SUCCESS;
    std::thread holder([&] {
        HANDLE mutex = CreateMutexW(nullptr, FALSE, L"Local\\Morlo.CursorInstall");
        if (mutex != nullptr) {
            WaitForSingleObject(mutex, INFINITE);
            secured = SetSecurityInfo(mutex, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                      reinterpret_cast<PACL>(wait_only.data()), nullptr);
        }
        {
            std::unique_lock lk(m);
            held = true;
            changed.notify_all();
            changed.wait(lk, [&] { return let_go; });
        }
        if (mutex == nullptr) return;
        ReleaseMutex(mutex);
        // As it was, for whatever runs after.
        SetSecurityInfo(mutex, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                        reinterpret_cast<PACL>(everything.data()), nullptr);
        CloseHandle(mutex);
    });
    {
        std::unique_lock lk(m);
        changed.wait(lk, [&] { return held; });
    }
    EXPECT_EQ(secured, DWORD(ERROR_SUCCESS));
    // Held: a wait of no time is told so, not refused.
    EXPECT_EQ(platform::lock_cursor_installs(std::chrono::milliseconds(0)).error(),
              "Another install of cursors is still running; try again");

    std::thread let_go_soon([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::lock_guard lk(m);
        let_go = true;
        changed.notify_all();
    });
    auto lock = platform::lock_cursor_installs(lock_surely_comes);
    EXPECT_TRUE(lock) << lock.error();
    let_go_soon.join();
    holder.join();
    // Released with no more than the right to wait: the next takes it at once.
    if (lock) lock->reset();
    auto again = platform::lock_cursor_installs(std::chrono::milliseconds(0));
    EXPECT_TRUE(again) << again.error();
}

// morlo.exe started as the sign-in Run value starts it: "--apply" installs the
// saved animated design and exits without a window. It replaces the
// system's cursors, so it runs under Wine (the build's throwaway prefix) or
// on a Windows machine kept for tests.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "config/settings.h"
#include "platform/install_lock.h"
#include "support/wine_only.h"

namespace fs = std::filesystem;

namespace {

// Starts morlo.exe with one argument; the process, or null.
HANDLE start_program(const std::wstring& argument) {
    const std::wstring program = fs::absolute(MORLO_PROGRAM).wstring();
    std::wstring command = L"\"" + program + L"\" " + argument;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return nullptr;
    CloseHandle(process.hThread);
    return process.hProcess;
}

// Waits for a started program; its exit code. One that has not ended after
// two minutes (its own wait for the install lock is 30 s) is ended, and
// its code is then that of the ending.
constexpr DWORD surely_ended_ms = 120000;
constexpr UINT never_ended = 99;

DWORD wait_for(HANDLE process) {
    if (process == nullptr) return DWORD(-1);
    if (WaitForSingleObject(process, surely_ended_ms) != WAIT_OBJECT_0) {
        TerminateProcess(process, never_ended);
        WaitForSingleObject(process, surely_ended_ms);
    }
    DWORD code = DWORD(-1);
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    return code;
}

DWORD run_program(const std::wstring& argument) { return wait_for(start_program(argument)); }

// Every cursor type of an animated design, saved: with one, the other types
// would first go back to the user's scheme, which Wine does not implement.
void save_animated_design_on_every_role() {
    config::Settings settings;
    settings.cursor.motion = config::Motion{};  // Hellfire, drawn by the frame workers
    settings.replace_all = true;
    ASSERT_TRUE(config::save_settings(settings).ok());
}

TEST(ApplyProgram, AnAnimatedDesignIsWrittenAsALoadableAniAndInstalled) {
    const auto dir = config::settings_dir();
    ASSERT_TRUE(dir);
    ASSERT_EQ(dir->filename(), "Morlo");
    std::error_code ec;
    fs::remove(*dir / "animated.ani", ec);

    save_animated_design_on_every_role();

    ASSERT_EQ(run_program(L"--apply"), 0u);
    const fs::path ani = *dir / "animated.ani";
    ASSERT_TRUE(fs::exists(ani)) << ani.string();
    HANDLE cursor = LoadImageW(nullptr, ani.c_str(), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE);
    ASSERT_NE(cursor, nullptr) << "LoadImageW refused " << ani.string();
    DestroyCursor(static_cast<HCURSOR>(cursor));
}

TEST(ApplyProgram, AnApplyWaitsForAnInstallUnderWayAndThenInstalls) {
    const auto dir = config::settings_dir();
    ASSERT_TRUE(dir);
    std::error_code ec;
    fs::remove(*dir / "animated.ani", ec);
    save_animated_design_on_every_role();

    // The lock of another process, as this test is to morlo.exe.
    auto held = platform::lock_cursor_installs(std::chrono::seconds(60));
    ASSERT_TRUE(held) << held.error();
    HANDLE apply = start_program(L"--apply");
    ASSERT_NE(apply, nullptr);
    // The design renders in a fraction of this; a program that did not wait
    // would have ended. One on a slow machine still rendering passes too.
    EXPECT_EQ(WaitForSingleObject(apply, 5000), DWORD(WAIT_TIMEOUT)) << "morlo.exe ended while the lock was held";
    EXPECT_FALSE(fs::exists(*dir / "animated.ani"));

    held->reset();
    EXPECT_EQ(wait_for(apply), 0u);
    EXPECT_TRUE(fs::exists(*dir / "animated.ani"));
}

}  // namespace

int main(int argc, char** argv) {
    if (!test_support::may_change_this_system("test_apply_program", "it replaces the system cursors")) return 2;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

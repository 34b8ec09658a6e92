// morlo.exe started as the sign-in Run value starts it: "--apply" installs the
// saved animated design and exits without a window. It replaces the
// system's cursors, so it runs under Wine (the build's throwaway prefix) or
// on a Windows machine kept for tests.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/settings.h"
#include "support/wine_only.h"

namespace fs = std::filesystem;

namespace {

// Starts morlo.exe with one argument and waits for it; its exit code.
DWORD run_program(const std::wstring& argument) {
    const std::wstring program = fs::absolute(MORLO_PROGRAM).wstring();
    std::wstring command = L"\"" + program + L"\" " + argument;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return DWORD(-1);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = DWORD(-1);
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

TEST(ApplyProgram, AnAnimatedDesignIsWrittenAsALoadableAniAndInstalled) {
    const auto dir = config::settings_dir();
    ASSERT_TRUE(dir);
    ASSERT_EQ(dir->filename(), "Morlo");
    std::error_code ec;
    fs::remove(*dir / "animated.ani", ec);

    // Every cursor type: with one, the other types would first go back to
    // the user's scheme, which Wine does not implement.
    config::Settings settings;
    settings.cursor.motion = config::Motion{};  // Hellfire, drawn by the frame workers
    settings.replace_all = true;
    ASSERT_TRUE(config::save_settings(settings).ok());

    ASSERT_EQ(run_program(L"--apply"), 0u);
    const fs::path ani = *dir / "animated.ani";
    ASSERT_TRUE(fs::exists(ani)) << ani.string();
    HANDLE cursor = LoadImageW(nullptr, ani.c_str(), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE);
    ASSERT_NE(cursor, nullptr) << "LoadImageW refused " << ani.string();
    DestroyCursor(static_cast<HCURSOR>(cursor));
}

}  // namespace

int main(int argc, char** argv) {
    if (!test_support::may_change_this_system("test_apply_program", "it replaces the system cursors")) return 2;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

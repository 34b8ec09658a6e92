// The Windows door tests write the sign-in Run value and replace system
// cursors, so they run only under Wine, never on someone's real Windows.

#include <windows.h>

#include <cstdio>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (ntdll == nullptr || GetProcAddress(ntdll, "wine_get_version") == nullptr) {
        std::fprintf(stderr,
                     "morlo_windows_door_tests: refusing to run outside Wine: these tests change the "
                     "user's Run key and system cursors.\n");
        return 2;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

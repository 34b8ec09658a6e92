#pragma once
// Windows test programs that change the system they run on (the sign-in Run
// value, the system cursors, the settings folder, injected mouse presses)
// run under Wine, in the build's throwaway prefix, and on a real Windows
// only when MORLO_TEST_ON_THIS_WINDOWS=1 says that machine is kept for
// tests: never on someone's own Windows by accident.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace test_support {

inline bool under_wine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// False, after saying why on standard error, when the program must not run here.
inline bool may_change_this_system(const char* program, const char* changes) {
    if (under_wine()) return true;
    const char* kept = std::getenv("MORLO_TEST_ON_THIS_WINDOWS");
    if (kept != nullptr && std::string_view(kept) == "1") return true;
    std::fprintf(stderr,
                 "%s: refusing to run outside Wine: %s. On a Windows machine kept for tests, set "
                 "MORLO_TEST_ON_THIS_WINDOWS=1.\n",
                 program, changes);
    return false;
}

}  // namespace test_support

/*
 * Turns starting the program at sign-in on or off through the current user's Run registry key.
 * executable_path finds the running module's full path, and set_run_at_sign_in writes it, quoted
 * and followed by --apply, as a Run value, or deletes that value when turning off. The key is
 * opened or created first, and once open it is closed on every path.
 */
#include <windows.h>

#include <vector>

#include "platform/platform.h"

namespace platform {
namespace {

constexpr const wchar_t* run_key_path = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

morlo::Result<std::wstring> executable_path() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return morlo::fail(os_error_text(static_cast<int>(GetLastError())));
        // A result equal to the buffer size means the path was cut off, so the buffer doubles and
        // the call repeats; a 300-character path is cut at 260 and fits at 520.
        if (n < buffer.size()) return std::wstring(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

morlo::Status set_run_at_sign_in(bool on) {
    HKEY key = nullptr;
    LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, run_key_path, 0, nullptr, 0,
                                     KEY_READ | KEY_WRITE, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) return morlo::fail(os_error_text(static_cast<int>(status)));

    // The other value name is removed whichever way `on` goes, and a failure to remove it is
    // ignored.
    RegDeleteValueW(key, L"Vantrel");
    morlo::Status result;
    if (on) {
        auto exe = executable_path();
        if (!exe) {
            result = morlo::fail(exe.error());
        } else {
            // The quotes keep a path with spaces as one command-line argument.
            std::wstring value = L"\"" + *exe + L"\" --apply";
            status = RegSetValueExW(key, L"Morlo", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                    static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
            if (status != ERROR_SUCCESS) result = morlo::fail(os_error_text(static_cast<int>(status)));
        }
    } else {
        RegDeleteValueW(key, L"Morlo");
    }
    RegCloseKey(key);
    return result;
}

}  // namespace platform

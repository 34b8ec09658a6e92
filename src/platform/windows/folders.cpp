/*
 * Answers the door's folder, rename and error-text calls on Windows. The roaming application-data
 * folder comes from the shell, and there are no door folders of its own. Renames go through
 * MoveFileExW. Error texts come from the system's message table as "{message} (os error {n})".
 */
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include "platform/platform.h"
#include "platform/windows/wide_text.h"

namespace platform {

std::optional<std::filesystem::path> roaming_app_data_dir() {
    PWSTR raw = nullptr;
    HRESULT hr = SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &raw);
    std::optional<std::filesystem::path> dir;
    if (hr == S_OK && raw != nullptr) dir = std::filesystem::path(raw);
    // The shell hands out the text even on failure; it is always ours to free.
    CoTaskMemFree(raw);
    return dir;
}

std::vector<std::filesystem::path> door_folders() { return {}; }

morlo::Status move_folder(const std::filesystem::path& from, const std::filesystem::path& to) {
    // With no flags, the move fails when `to` exists, and also when it lies on another volume.
    if (!MoveFileExW(from.c_str(), to.c_str(), 0)) return morlo::fail(os_error_text(static_cast<int>(GetLastError())));
    return {};
}

morlo::Status move_file_to_new_name(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails when `to` exists.
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
        return morlo::fail(os_error_text(static_cast<int>(GetLastError())));
    return {};
}

std::string os_error_text(int code) {
    wchar_t* buffer = nullptr;
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<LPWSTR>(&buffer),
                             0, nullptr);
    std::wstring message = n ? std::wstring(buffer, n) : std::wstring();
    LocalFree(buffer);
    // The system's text ends in a line break, which is trimmed so the error number follows on the
    // same line.
    while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n' || message.back() == L' '))
        message.pop_back();
    // Codes the system has no text for still report their number.
    if (message.empty()) message = L"Unknown error";
    return win::to_utf8(message) + " (os error " + std::to_string(code) + ")";
}

std::string os_error_text(const std::error_code& ec) {
    // Codes of the system category are Windows error numbers; every other category uses its own
    // message.
    if (ec.category() == std::system_category()) return os_error_text(ec.value());
    return ec.message() + " (os error " + std::to_string(ec.value()) + ")";
}

}  // namespace platform

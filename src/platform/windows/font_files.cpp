#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <string>

#include "platform/font_files.h"

namespace platform {
namespace {

// The fonts folder as the system names it: Windows may lie on any drive and
// in any folder.
std::filesystem::path fonts_folder() {
    PWSTR raw = nullptr;
    std::filesystem::path folder;
    if (SHGetKnownFolderPath(FOLDERID_Fonts, 0, nullptr, &raw) == S_OK && raw != nullptr) folder = raw;
    // The shell hands out the text even on failure; it is always ours to free.
    CoTaskMemFree(raw);
    if (!folder.empty()) return folder;

    // Where the shell cannot say, the fonts lie in the Windows folder's Fonts.
    // The system's own Windows folder: on a terminal server GetWindowsDirectoryW
    // gives a program not marked as aware of it a folder of the user's own.
    std::wstring windows(MAX_PATH, L'\0');
    UINT length = GetSystemWindowsDirectoryW(windows.data(), static_cast<UINT>(windows.size()));
    if (length >= windows.size()) {  // too small: the length asked for counts the final null
        windows.resize(length);
        length = GetSystemWindowsDirectoryW(windows.data(), static_cast<UINT>(windows.size()));
    }
    if (length == 0 || length >= windows.size()) return {};
    windows.resize(length);
    return std::filesystem::path(windows) / L"Fonts";
}

}  // namespace

FontFiles system_font_files() { return windows_font_files(fonts_folder()); }

}  // namespace platform

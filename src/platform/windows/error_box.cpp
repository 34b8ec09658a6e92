/*
 * Shows a fatal error in a modal box with no owner window, converting both texts to UTF-16.
 */
#include <windows.h>

#include "platform/platform.h"
#include "platform/windows/wide_text.h"

namespace platform {

void show_error_box(const std::string& title, const std::string& text) {
    const std::wstring wide_title = win::to_wide(title), wide_text = win::to_wide(text);
    // MB_SETFOREGROUND brings the box to the front, so a program started at sign-in is still seen.
    MessageBoxW(nullptr, wide_text.c_str(), wide_title.c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace platform

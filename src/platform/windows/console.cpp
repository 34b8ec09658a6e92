/*
 * Connects standard output and error to the parent's console when either leads nowhere. A stream
 * that already reaches a pipe, file or console is kept as it is.
 */
#include <windows.h>

#include <cstdio>

#include "platform/platform.h"

namespace platform {

namespace {

// A stream leads nowhere when it has no handle, or when the system cannot tell what kind of handle
// it is.
bool leads_somewhere(DWORD which) {
    const HANDLE h = GetStdHandle(which);
    return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void attach_parent_console() {
    const bool out = leads_somewhere(STD_OUTPUT_HANDLE);
    const bool err = leads_somewhere(STD_ERROR_HANDLE);
    if (out && err) return;
    // With no parent console to join, both streams are left as they were.
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!out) (void)std::freopen("CONOUT$", "w", stdout);
    if (!err) (void)std::freopen("CONOUT$", "w", stderr);
}

}  // namespace platform

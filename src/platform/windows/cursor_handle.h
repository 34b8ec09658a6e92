#pragma once
// What a door cursor is on Windows: a cursor handle, destroyed unless it was
// handed to the system.

#include <windows.h>

#include "platform/cursors.h"

namespace platform {

struct CursorHandle {
    HCURSOR handle = nullptr;
};

}  // namespace platform

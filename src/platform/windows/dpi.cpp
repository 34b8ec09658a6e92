/*
 * Reads the system DPI, which is 96 at 100 % scaling.
 */
#include <windows.h>

#include "platform/platform.h"

namespace platform {

std::uint32_t system_dpi() { return GetDpiForSystem(); }

}  // namespace platform

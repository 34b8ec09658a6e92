/*
 * Turns the system DPI into a scale factor: 144 DPI gives 1.5, and 72 DPI gives 1.
 */
#include <algorithm>

#include "platform/platform.h"

namespace platform {

float system_scale() {
    return std::max(static_cast<float>(system_dpi()) / 96.0f, 1.0f);
}

}  // namespace platform

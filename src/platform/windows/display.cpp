/*
 * A Windows session always has a desktop, so the default answer holds.
 */
#include "platform/platform.h"

namespace platform {

DisplayNames display_names() { return {}; }

}  // namespace platform

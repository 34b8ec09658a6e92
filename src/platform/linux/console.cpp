#include "platform/platform.h"

namespace platform {

// A Linux program keeps the streams it was started with.
void attach_parent_console() {}

}  // namespace platform

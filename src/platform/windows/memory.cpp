#include "platform/platform.h"

namespace platform {

// The system heap keeps and reuses freed blocks by its own rules.
void keep_freed_memory() {}

}  // namespace platform

#include <malloc.h>

#include "platform/platform.h"

namespace platform {

void keep_freed_memory() {
    // Fixing the mapping threshold also stops glibc moving it (and the trim
    // threshold with it) as blocks come and go.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}

}  // namespace platform

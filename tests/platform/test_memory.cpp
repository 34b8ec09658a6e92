/*
 * Checks, on glibc only, that after platform::keep_freed_memory a 256 by 256 frame of four-byte
 * pixels is served from the ordinary heap rather than its own mapping, and that freeing it leaves
 * its bytes counted as free heap.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/platform.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__)
TEST(KeepFreedMemory, AFrameAtTheSizeCapComesFromTheHeapAndStaysThereWhenFreed) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's own allocator serves the program";
#endif
    platform::keep_freed_memory();
    const std::size_t frame_bytes = 256 * 256 * 4;
    const std::size_t mapped_before = mallinfo2().hblkhd;
    std::size_t free_before = 0;
    {
        std::vector<std::uint8_t> frame(frame_bytes, 1);
        EXPECT_EQ(mallinfo2().hblkhd, mapped_before) << "not a mapping of its own";
        free_before = mallinfo2().fordblks;
    }
    // fordblks is read after the vector's scope has ended, so the 262144 freed bytes must show up
    // on top of the free count taken while it lived.
    EXPECT_GE(mallinfo2().fordblks, free_before + frame_bytes) << "kept as free heap, not handed back";
}
#endif

}  // namespace

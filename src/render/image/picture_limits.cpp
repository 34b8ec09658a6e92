/*
 * Rejects empty or oversized picture dimensions with the message each decoder returns.
 */
#include "render/image/picture_limits.h"

namespace render {

morlo::Status check_picture_size(std::uint64_t width, std::uint64_t height) {
    if (width == 0 || height == 0) return morlo::fail("Couldn't open image: the picture is empty");
    // The product cannot overflow, because both sides are at most 16384 when it is computed.
    if (width > max_picture_side || height > max_picture_side || width * height > max_picture_pixels)
        return morlo::fail("Couldn't open image: the picture is too large");
    return {};
}

}  // namespace render

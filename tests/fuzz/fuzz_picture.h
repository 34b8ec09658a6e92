#pragma once
// One target per picture format: the bytes go through the format's own
// decoder (as the file would after its signature matched), and whatever
// decodes must respect the picture limits.

#include "fuzz/fuzz_check.h"
#include "render/image/image_format.h"
#include "render/image/picture_limits.h"

inline int fuzz_picture(const render::ImageFormat& format, const std::uint8_t* data, std::size_t size) {
    const render::Bytes bytes(data, size);
    if (!format.sniff(bytes)) return 0;
    auto frames = format.decode(bytes);
    if (!frames) return 0;
    FUZZ_CHECK(frames->size() <= 64);
    std::uint64_t pixels = 0;
    for (const auto& frame : *frames) {
        FUZZ_CHECK(frame.width >= 1 && frame.height >= 1);
        FUZZ_CHECK(frame.width <= render::max_picture_side && frame.height <= render::max_picture_side);
        FUZZ_CHECK(std::uint64_t(frame.width) * frame.height <= render::max_picture_pixels);
        FUZZ_CHECK(frame.rgba.size() == std::size_t(frame.width) * frame.height * 4);
        FUZZ_CHECK(frame.width == frames->front().width && frame.height == frames->front().height);
        pixels += std::uint64_t(frame.width) * frame.height;
    }
    FUZZ_CHECK(pixels <= render::max_animation_pixels);
    return 0;
}

#define MORLO_PICTURE_FUZZ_TARGET(format)                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        return fuzz_picture(render::format, data, size);                                 \
    }

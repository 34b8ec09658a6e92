// BMP goes through stb_image once our own header checks have passed. stb picks
// a loader by content; the caller has already matched the signature to the
// file's extension, so the loader stb picks is the one the extension names.

#include <stb/stb_image.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "render/image/image_format.h"
#include "render/image/picture_limits.h"

namespace render {

namespace {

// stb's reasons are terse codes ("bad png sig", "outofdata"); the two that
// read as jargon get words, the rest pass on as they are.
std::string stb_reason() {
    // stb keeps the reason per thread.
    const char* reason = stbi_failure_reason();
    if (!reason) return "unknown decoder error";
    const std::string text = reason;
    if (text == "outofdata") return "the data ends early";
    if (text == "outofmem") return "out of memory";
    return text;
}

struct StbFree {
    void operator()(stbi_uc* p) const { stbi_image_free(p); }
};

}  // namespace

morlo::Result<std::vector<DecodedFrame>> decode_with_stb(Bytes bytes) {
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max()))
        return morlo::fail("Couldn't open image: the picture is too large");
    const int length = int(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels))
        return morlo::fail("Couldn't open image: " + stb_reason());
    if (w < 0 || h < 0) return morlo::fail("Couldn't open image: the picture is too large");
    if (auto size = check_picture_size(std::uint64_t(w), std::uint64_t(h)); !size) return std::move(size).take_error();

    int dw = 0, dh = 0;
    std::unique_ptr<stbi_uc, StbFree> pixels(stbi_load_from_memory(bytes.data(), length, &dw, &dh, &channels, 4));
    if (!pixels) return morlo::fail("Couldn't open image: " + stb_reason());
    if (dw != w || dh != h) return morlo::fail("Couldn't open image: the picture's size changed while decoding");

    DecodedFrame frame;
    frame.width = std::uint32_t(w);
    frame.height = std::uint32_t(h);
    const std::size_t n = std::size_t(w) * std::size_t(h) * 4;
    frame.rgba.assign(pixels.get(), pixels.get() + n);
    std::vector<DecodedFrame> frames;
    frames.push_back(std::move(frame));
    return frames;
}

}  // namespace render

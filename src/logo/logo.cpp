#include "logo/logo.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/saturate.h"
#include "render/image/image_format.h"
#include "render/image/lanczos.h"

extern const unsigned char embedded_logo_png[];
extern const std::size_t embedded_logo_png_size;
extern const unsigned char embedded_wordmark_png[];
extern const std::size_t embedded_wordmark_png_size;

namespace logo {
namespace {

// The pictures are part of the program: one that does not decode is a broken
// build, and the program stops with the message.
render::DecodedFrame decode_embedded(const unsigned char* data, std::size_t size, const char* message) {
    auto frames = render::decode_png({data, size});
    if (!frames || frames->empty()) {
        std::fprintf(stderr, "%s\n", message);
        std::abort();
    }
    return std::move(frames->front());
}

}  // namespace

std::vector<std::uint8_t> app_icon(std::uint32_t side) {
    auto logo = decode_embedded(embedded_logo_png, embedded_logo_png_size, "embedded logo is a valid PNG");
    return render::resize_lanczos3(logo.rgba, logo.width, logo.height, side, side);
}

Picture wordmark(std::uint32_t height) {
    auto mark = decode_embedded(embedded_wordmark_png, embedded_wordmark_png_size, "embedded wordmark is a valid PNG");
    // round(h × width / height) in single precision, halves away from zero.
    const float w = std::round(static_cast<float>(height) * static_cast<float>(mark.width) /
                               static_cast<float>(mark.height));
    Picture out;
    out.width = morlo::saturate_u32(w);
    out.height = height;
    out.rgba = render::resize_lanczos3(mark.rgba, mark.width, mark.height, out.width, height);
    return out;
}

}  // namespace logo

// PNG: decoded by stb_image.

#include <cstring>

#include "image/image_format.h"

namespace render {

namespace {

bool sniff_png(Bytes bytes) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The size check runs first, so memcmp never reads past an input shorter than the eight-byte
    // signature.
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

}  // namespace

const ImageFormat png_format = {"PNG", "Couldn't open image: ", sniff_png, decode_with_stb};

}  // namespace render

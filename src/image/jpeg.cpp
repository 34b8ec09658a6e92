// JPEG: decoded by stb_image (baseline and progressive).

#include "image/image_format.h"

namespace render {

namespace {

// Start-of-image marker followed by the first marker's 0xFF.
bool sniff_jpeg(Bytes bytes) { return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff; }

}  // namespace

const ImageFormat jpeg_format = {"JPEG", "Couldn't open image: ", sniff_jpeg, decode_with_stb};

}  // namespace render

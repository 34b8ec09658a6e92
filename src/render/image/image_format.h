#pragma once
// The one small interface every picture format sits behind: recognise the
// file's bytes, decode them into frames. One file per format implements it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "render/image/decoded_frame.h"

namespace render {

using Bytes = std::span<const std::uint8_t>;

struct ImageFormat {
    std::string_view name;          // as messages name it: "PNG"
    std::string_view error_prefix;  // "Couldn't open image: " or "Couldn't read GIF: "
    // True when the bytes start with this format's signature.
    bool (*sniff)(Bytes bytes);
    // Every frame the format keeps; a message with error_prefix on failure.
    // Only GIF returns more than one frame, and only GIF may return none.
    morlo::Result<std::vector<DecodedFrame>> (*decode)(Bytes bytes);
};

extern const ImageFormat png_format;
extern const ImageFormat jpeg_format;
extern const ImageFormat bmp_format;
extern const ImageFormat gif_format;
extern const ImageFormat webp_format;
extern const ImageFormat ico_format;

// The format a lower-case file extension names, or none.
const ImageFormat* format_for_extension(std::string_view extension);

// Decodes a PNG through libpng, refusing oversized pictures from their header
// first. Shared with ICO's PNG entries and the embedded logo.
morlo::Result<std::vector<DecodedFrame>> decode_png(Bytes bytes);

// Decodes through stb_image: only bytes whose header our own checks have
// passed (BMP), since stb trusts what a header says.
morlo::Result<std::vector<DecodedFrame>> decode_with_stb(Bytes bytes);

// Little-endian fields of on-disk structures; the caller checks the bounds.
inline std::uint16_t read_u16le(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
inline std::uint32_t read_u32le(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

}  // namespace render

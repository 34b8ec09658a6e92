// BMP: decoded by stb_image, but only after our own header checks. stb trusts
// the header: it reads zeros past the end of a truncated file, and takes a
// compression field of 0x80000000 or above for a negative number that passes
// its own check, then decodes whatever size the header claims.
//
// File header (14 bytes): "BM", file size u32, reserved u32, pixel data offset
// u32 at 10. Then the DIB header: its size u32 at 14; for the 12-byte core
// header width u16 at 18, height u16 at 20, bit count u16 at 24; for the
// others width i32 at 18, height i32 at 22 (negative: top-down), bit count
// u16 at 28, compression u32 at 30.

#include <cstdlib>
#include <string>

#include "render/image/image_format.h"
#include "render/image/picture_limits.h"

namespace render {

namespace {

constexpr std::size_t file_header_size = 14;

bool sniff_bmp(Bytes bytes) { return bytes.size() >= file_header_size && bytes[0] == 'B' && bytes[1] == 'M'; }

morlo::Error bmp_error(const std::string& what) { return morlo::fail("Couldn't open image: " + what); }

// Everything stb is handed has passed these checks: a size within the limits,
// a bit count and compression stb decodes (plain rows, or bit-field masks on
// 16- and 32-bit rows), and every pixel row inside the file. Rows take a
// whole number of 4-byte words each.
morlo::Status check_bmp_header(Bytes bytes) {
    if (bytes.size() < file_header_size + 16) return bmp_error("the BMP header is cut short");
    const std::uint8_t* p = bytes.data();
    const std::uint64_t offset = read_u32le(p + 10);
    const std::uint32_t dib_size = read_u32le(p + 14);
    std::int64_t width = 0, height = 0;
    std::uint32_t bits = 0, compression = 0;
    if (dib_size == 12) {
        width = read_u16le(p + 18);
        height = read_u16le(p + 20);
        bits = read_u16le(p + 24);
    } else {
        if (dib_size < 40 || bytes.size() < file_header_size + 40) return bmp_error("the BMP header is cut short");
        width = std::int32_t(read_u32le(p + 18));
        height = std::llabs(std::int32_t(read_u32le(p + 22)));  // negative: rows top-down
        bits = read_u16le(p + 28);
        compression = read_u32le(p + 30);
    }
    if (width < 0) return bmp_error("the BMP header is damaged");
    if (auto size = check_picture_size(std::uint64_t(width), std::uint64_t(height)); !size) return size;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return bmp_error("BMPs of " + std::to_string(bits) + " bits per pixel are not supported");
    const bool bit_fields = compression == 3 && (bits == 16 || bits == 32);
    if (compression != 0 && !bit_fields) return bmp_error("this BMP's compression is not supported");
    const std::uint64_t stride = (std::uint64_t(width) * bits + 31) / 32 * 4;
    if (offset + stride * std::uint64_t(height) > bytes.size()) return bmp_error("the BMP data ends early");
    return {};
}

morlo::Result<std::vector<DecodedFrame>> decode_bmp(Bytes bytes) {
    if (auto s = check_bmp_header(bytes); !s) return std::move(s).take_error();
    return decode_with_stb(bytes);
}

}  // namespace

const ImageFormat bmp_format = {"BMP", "Couldn't open image: ", sniff_bmp, decode_bmp};

}  // namespace render

// BMP: decoded by stb_image, after checking that the file holds all the pixel
// rows its header declares (stb would read zeros past the end and hand back
// a picture from a truncated file).
//
// File header (14 bytes): "BM", file size u32, reserved u32, pixel data offset
// u32 at 10. Then the DIB header: its size u32 at 14; for the 12-byte core
// header width u16 at 18, height u16 at 20, bit count u16 at 24; for the
// others width i32 at 18, height i32 at 22 (negative: top-down), bit count
// u16 at 28, compression u32 at 30.

#include <cstdlib>

#include "image/image_format.h"
#include "image/picture_limits.h"

namespace render {

namespace {

constexpr std::size_t file_header_size = 14;

bool sniff_bmp(Bytes bytes) { return bytes.size() >= file_header_size && bytes[0] == 'B' && bytes[1] == 'M'; }

// Uncompressed rows take a whole number of 4-byte words each.
morlo::Status check_pixel_data(Bytes bytes) {
    if (bytes.size() < file_header_size + 16) return morlo::fail("Couldn't open image: the BMP header is cut short");
    const std::uint8_t* p = bytes.data();
    const std::uint64_t offset = read_u32le(p + 10);
    const std::uint32_t dib_size = read_u32le(p + 14);
    std::uint64_t width = 0, height = 0, bits = 0, compression = 0;
    if (dib_size == 12) {
        width = read_u16le(p + 18);
        height = read_u16le(p + 20);
        bits = read_u16le(p + 24);
    } else {
        if (bytes.size() < file_header_size + 20) return morlo::fail("Couldn't open image: the BMP header is cut short");
        width = std::uint64_t(std::llabs(std::int32_t(read_u32le(p + 18))));
        height = std::uint64_t(std::llabs(std::int32_t(read_u32le(p + 22))));
        bits = read_u16le(p + 28);
        compression = read_u32le(p + 30);
    }
    // 0: plain rows, 3 and 6: plain rows with bit-field masks. Run-length
    // data has no fixed size; the decoder judges it.
    if (compression != 0 && compression != 3 && compression != 6) return {};
    // Sizes this large are refused from the header later; keep the sums small.
    if (width > max_picture_side || height > max_picture_side || bits > 64) return {};
    const std::uint64_t stride = (width * bits + 31) / 32 * 4;
    if (offset + stride * height > bytes.size()) return morlo::fail("Couldn't open image: the BMP data ends early");
    return {};
}

morlo::Result<std::vector<DecodedFrame>> decode_bmp(Bytes bytes) {
    if (auto s = check_pixel_data(bytes); !s) return std::move(s).take_error();
    return decode_with_stb(bytes);
}

}  // namespace

const ImageFormat bmp_format = {"BMP", "Couldn't open image: ", sniff_bmp, decode_bmp};

}  // namespace render

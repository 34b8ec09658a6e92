// PNG: decoded by libpng. Every bit depth, palette, grey and transparency
// form becomes 8-bit RGBA; 16-bit channels keep their high byte.
//
// libpng reports errors by longjmp. The function that sets the jump point
// holds nothing with a destructor, so the jump skips no C++ clean-up: the
// pixel buffer belongs to the caller and the libpng structures are freed
// after the jump lands.

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>

#include "render/image/image_format.h"
#include "render/image/picture_limits.h"

namespace render {

namespace {

// Ancillary chunks (text, colour profiles) are read into memory whole; a
// cursor picture needs none larger than this.
constexpr png_alloc_size_t max_chunk_bytes = 8'000'000;

bool sniff_png(Bytes bytes) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

struct PngSource {
    Bytes bytes;
    std::size_t at = 0;
    char message[200] = {};
};

void png_read_bytes(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source->bytes.size() - source->at) png_error(png, "the data ends early");
    std::memcpy(out, source->bytes.data() + source->at, length);
    source->at += length;
}

[[noreturn]] void png_fail(png_structp png, png_const_charp message) {
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    std::strncpy(source->message, message ? message : "unknown decoder error", sizeof source->message - 1);
    png_longjmp(png, 1);
}

void png_ignore_warning(png_structp, png_const_charp) {}

// The header: size and the transforms to 8-bit RGBA. False after a libpng
// error, whose text is in the source.
bool read_png_header(png_structp png, png_infop info, png_uint_32& width, png_uint_32& height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, tRNS to alpha
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

// Every row into the frame (its size set from the header), then the chunks
// after the pixels up to the end chunk. Plain rows are made as they arrive,
// so a small file that claims a huge picture fails at its end without first
// clearing the whole buffer; an interlaced picture needs all rows at once.
bool read_png_rows(png_structp png, png_infop info, DecodedFrame& frame, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    const std::size_t stride = std::size_t(frame.width) * 4;
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
        frame.rgba.assign(stride * frame.height, 0);
        for (std::size_t y = 0; y < frame.height; ++y) rows[y] = frame.rgba.data() + y * stride;
        png_read_image(png, rows);
    } else {
        frame.rgba.reserve(stride * frame.height);
        for (std::size_t y = 0; y < frame.height; ++y) {
            frame.rgba.resize(stride * (y + 1));
            png_read_row(png, frame.rgba.data() + y * stride, nullptr);
        }
    }
    png_read_end(png, nullptr);
    return true;
}

// The size stands in the first chunk, IHDR: width and height as big-endian
// 32-bit values after the signature and the chunk's length and type. Checked
// before libpng reads anything, so a huge size gets the size message even
// when the chunk's checksum is wrong.
morlo::Status check_header_size(Bytes bytes) {
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return {};
    auto be32 = [&](std::size_t at) {
        return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
               std::uint32_t(bytes[at + 3]);
    };
    return check_picture_size(be32(16), be32(20));
}

morlo::Error png_error_text(const PngSource& source) {
    return morlo::fail("Couldn't open image: " + std::string(source.message));
}

}  // namespace

morlo::Result<std::vector<DecodedFrame>> decode_png(Bytes bytes) {
    if (auto size = check_header_size(bytes); !size) return std::move(size).take_error();
    PngSource source{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, png_fail, png_ignore_warning);
    if (!png) return morlo::fail("Couldn't open image: out of memory");
    png_infop info = png_create_info_struct(png);
    struct Free {
        png_structp& png;
        png_infop& info;
        ~Free() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
    } free_png{png, info};
    if (!info) return morlo::fail("Couldn't open image: out of memory");
    png_set_read_fn(png, &source, png_read_bytes);
    // Our own limits decide the size, after the header is read, so that an
    // oversized picture gets the size message rather than libpng's.
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_chunk_malloc_max(png, max_chunk_bytes);

    png_uint_32 width = 0, height = 0;
    if (!read_png_header(png, info, width, height)) return png_error_text(source);
    if (auto size = check_picture_size(width, height); !size) return std::move(size).take_error();
    if (png_get_rowbytes(png, info) != std::size_t(width) * 4)
        return morlo::fail("Couldn't open image: unsupported PNG pixel layout");

    DecodedFrame frame;
    frame.width = width;
    frame.height = height;
    std::vector<png_bytep> rows(height);
    if (!read_png_rows(png, info, frame, rows.data())) return png_error_text(source);

    std::vector<DecodedFrame> frames;
    frames.push_back(std::move(frame));
    return frames;
}

const ImageFormat png_format = {"PNG", "Couldn't open image: ", sniff_png, decode_png};

}  // namespace render

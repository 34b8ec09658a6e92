// JPEG: decoded by libjpeg-turbo (baseline and progressive; grey, colour and
// CMYK become 8-bit RGBA).
//
// libjpeg reports errors through a callback that must not return; ours
// longjmps back into the function that set the jump point, which holds
// nothing with a destructor. The pixel buffer belongs to the caller, the
// decoder is destroyed after the jump lands.

#include <cstddef>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>
#include <jerror.h>

#include <csetjmp>
#include <cstring>
#include <string>

#include "render/image/image_format.h"
#include "render/image/picture_limits.h"

namespace render {

namespace {

// Progressive files may repeat scans without end, each one a pass over the
// whole picture; real ones have about ten.
constexpr int max_scans = 500;
// The decoder's working memory (coefficient buffers of progressive files),
// beyond the pixels we keep.
constexpr long max_decoder_memory = 512L * 1024 * 1024;

// Start-of-image marker followed by the first marker's 0xFF.
bool sniff_jpeg(Bytes bytes) { return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff; }

struct JpegErrors {
    jpeg_error_mgr manager;  // first, so the decoder's pointer is ours too
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void jpeg_fail(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings pass, except running out of data: libjpeg would fill the rest of
// the picture with grey and call it decoded.
void jpeg_warning(j_common_ptr cinfo, int level) {
    if (level == -1 && cinfo->err->msg_code == JWRN_JPEG_EOF) jpeg_fail(cinfo);
}

void jpeg_limit_scans(j_common_ptr cinfo) {
    auto* decoder = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (decoder->input_scan_number > max_scans) {
        auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
        std::strncpy(errors->message, "the JPEG has too many scans", sizeof errors->message - 1);
        std::longjmp(errors->jump, 1);
    }
}

bool read_jpeg_header(jpeg_decompress_struct& cinfo, JpegErrors& errors, Bytes bytes) {
    if (setjmp(errors.jump)) return false;
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    return true;
}

// Decodes into the frame's pixels, its size set from the header; CMYK files into the same
// buffer as four channels, converted by the caller.
bool read_jpeg_pixels(jpeg_decompress_struct& cinfo, JpegErrors& errors, DecodedFrame& frame, bool cmyk) {
    if (setjmp(errors.jump)) return false;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 4 || cinfo.output_width != frame.width || cinfo.output_height != frame.height) {
        std::strncpy(errors.message, "unsupported JPEG pixel layout", sizeof errors.message - 1);
        return false;
    }
    // The rows are made as they arrive: a small file that claims a huge
    // picture fails at its end without first clearing the whole buffer.
    const std::size_t stride = std::size_t(cinfo.output_width) * 4;
    frame.rgba.reserve(stride * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        frame.rgba.resize(stride * (std::size_t(cinfo.output_scanline) + 1));
        JSAMPROW row = frame.rgba.data() + std::size_t(cinfo.output_scanline) * stride;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

// Adobe's CMYK JPEGs store inverted inks: the colour is ink × black.
void cmyk_to_rgba(std::vector<std::uint8_t>& pixels) {
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned k = pixels[i + 3];
        for (int c = 0; c < 3; ++c) pixels[i + c] = std::uint8_t((pixels[i + c] * k + 127) / 255);
        pixels[i + 3] = 255;
    }
}

}  // namespace

morlo::Result<std::vector<DecodedFrame>> decode_jpeg(Bytes bytes) {
    jpeg_decompress_struct cinfo{};
    JpegErrors errors;
    cinfo.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpeg_fail;
    errors.manager.emit_message = jpeg_warning;
    jpeg_create_decompress(&cinfo);
    struct Destroy {
        jpeg_decompress_struct& cinfo;
        ~Destroy() { jpeg_destroy_decompress(&cinfo); }
    } destroy{cinfo};
    cinfo.mem->max_memory_to_use = max_decoder_memory;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = jpeg_limit_scans;
    cinfo.progress = &progress;

    auto failed = [&] { return morlo::fail("Couldn't open image: " + std::string(errors.message)); };
    if (!read_jpeg_header(cinfo, errors, bytes)) return failed();
    if (auto size = check_picture_size(cinfo.image_width, cinfo.image_height); !size)
        return std::move(size).take_error();

    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    DecodedFrame frame;
    frame.width = cinfo.image_width;
    frame.height = cinfo.image_height;
    if (!read_jpeg_pixels(cinfo, errors, frame, cmyk)) return failed();
    if (cmyk) cmyk_to_rgba(frame.rgba);

    std::vector<DecodedFrame> frames;
    frames.push_back(std::move(frame));
    return frames;
}

const ImageFormat jpeg_format = {"JPEG", "Couldn't open image: ", sniff_jpeg, decode_jpeg};

}  // namespace render

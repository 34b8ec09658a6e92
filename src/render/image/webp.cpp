// WebP: decoded by libwebp. An animated WebP is a still picture here: its
// first frame, composed on the canvas by libwebp's animation decoder.

#include <webp/decode.h>
#include <webp/demux.h>

#include <cstring>
#include <memory>
#include <string>

#include "render/image/image_format.h"
#include "render/image/picture_limits.h"

namespace render {

namespace {

// A WebP file is a RIFF container with "RIFF" at byte 0 and the form type "WEBP" at byte 8, so
// anything under 12 bytes is rejected before either comparison can read past the end.
bool sniff_webp(Bytes bytes) {
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WEBP", 4) == 0;
}

// Maps each libwebp status to the wording after "Couldn't open image: "; a value outside the enum
// falls out of the switch to the generic text.
std::string status_text(VP8StatusCode status) {
    switch (status) {
        case VP8_STATUS_OK: return "no error";
        case VP8_STATUS_OUT_OF_MEMORY: return "out of memory";
        case VP8_STATUS_INVALID_PARAM: return "invalid parameter";
        case VP8_STATUS_BITSTREAM_ERROR: return "the WebP data is damaged";
        case VP8_STATUS_UNSUPPORTED_FEATURE: return "unsupported WebP feature";
        case VP8_STATUS_SUSPENDED: return "decoding suspended";
        case VP8_STATUS_USER_ABORT: return "decoding aborted";
        case VP8_STATUS_NOT_ENOUGH_DATA: return "the WebP data ends early";
    }
    return "unknown WebP error";
}

struct AnimDecoderFree {
    void operator()(WebPAnimDecoder* d) const { WebPAnimDecoderDelete(d); }
};

// Only the first frame of an animation is decoded, as a whole canvas of straight-alpha RGBA
// pixels. The size the caller read from the features is required to match the canvas, because the
// copy below reads exactly width × height × 4 bytes.
morlo::Result<std::vector<std::uint8_t>> first_animation_frame(Bytes bytes, int width, int height) {
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options)) return morlo::fail("Couldn't open image: libwebp version mismatch");
    options.color_mode = MODE_RGBA;  // straight alpha
    options.use_threads = 0;
    const WebPData data = {bytes.data(), bytes.size()};
    std::unique_ptr<WebPAnimDecoder, AnimDecoderFree> decoder(WebPAnimDecoderNew(&data, &options));
    if (!decoder) return morlo::fail("Couldn't open image: the animated WebP data is damaged");
    WebPAnimInfo info;
    if (!WebPAnimDecoderGetInfo(decoder.get(), &info) || int(info.canvas_width) != width ||
        int(info.canvas_height) != height)
        return morlo::fail("Couldn't open image: the animated WebP data is damaged");
    std::uint8_t* canvas = nullptr;
    int timestamp = 0;
    // The canvas pointer refers to memory held by the decoder, which WebPAnimDecoderDelete
    // releases when decoder leaves scope, so the pixels are copied into the vector before
    // returning.
    if (!WebPAnimDecoderGetNext(decoder.get(), &canvas, &timestamp))
        return morlo::fail("Couldn't open image: the animated WebP data is damaged");
    return std::vector<std::uint8_t>(canvas, canvas + std::size_t(width) * std::size_t(height) * 4);
}

// The header features are read first and the declared size is checked against the picture limits
// before any pixel buffer exists. The result always holds exactly one frame.
morlo::Result<std::vector<DecodedFrame>> decode_webp(Bytes bytes) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return morlo::fail("Couldn't open image: libwebp version mismatch");
    VP8StatusCode status = WebPGetFeatures(bytes.data(), bytes.size(), &config.input);
    if (status != VP8_STATUS_OK) return morlo::fail("Couldn't open image: " + status_text(status));
    const int width = config.input.width, height = config.input.height;
    // A negative size would wrap to a huge value in the unsigned casts that follow, so it is
    // reported as too large first.
    if (width < 0 || height < 0) return morlo::fail("Couldn't open image: the picture is too large");
    if (auto size = check_picture_size(std::uint64_t(width), std::uint64_t(height)); !size)
        return std::move(size).take_error();

    DecodedFrame frame;
    frame.width = std::uint32_t(width);
    frame.height = std::uint32_t(height);
    if (config.input.has_animation) {
        auto pixels = first_animation_frame(bytes, width, height);
        if (!pixels) return std::move(pixels).take_error();
        frame.rgba = std::move(*pixels);
    } else {
        // libwebp's own buffer, copied out only on success: a small file that
        // claims a huge picture fails without a cleared buffer of that size.
        config.output.colorspace = MODE_RGBA;  // straight alpha
        status = WebPDecode(bytes.data(), bytes.size(), &config);
        if (status == VP8_STATUS_OK) {
            // The decoder's rows may be wider than width × 4 (its stride), so each row is copied
            // on its own into a tightly packed buffer; e.g. width 3 gives 12-byte rows.
            const std::size_t row = std::size_t(width) * 4;
            frame.rgba.resize(row * std::size_t(height));
            for (std::size_t y = 0; y < std::size_t(height); ++y)
                std::memcpy(frame.rgba.data() + y * row, config.output.u.RGBA.rgba + y * config.output.u.RGBA.stride, row);
        }
        // Freed on success and on failure alike, before the status decides what is returned.
        WebPFreeDecBuffer(&config.output);
        if (status != VP8_STATUS_OK) return morlo::fail("Couldn't open image: " + status_text(status));
    }
    std::vector<DecodedFrame> frames;
    frames.push_back(std::move(frame));
    return frames;
}

}  // namespace

const ImageFormat webp_format = {"WebP", "Couldn't open image: ", sniff_webp, decode_webp};

}  // namespace render

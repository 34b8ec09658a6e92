// ICO: our own reader. The largest entry of the icon directory is decoded; its
// payload is either a PNG file or a headerless BMP (a DIB whose height counts
// the colour rows and the AND mask rows together).
//
// On-disk structures (little endian):
//   directory  reserved u16 = 0, type u16 = 1, count u16            6 bytes
//   entry      width u8 (0 = 256), height u8 (0 = 256), colours u8,
//              reserved u8, planes u16, bit count u16,
//              payload size u32, payload offset u32                16 bytes
//   DIB header size u32 (≥ 40), width i32, height i32 (×2), planes u16,
//              bit count u16, compression u32, … colours used u32 at 32

#include <cstring>
#include <string>

#include "render/image/image_format.h"
#include "render/image/picture_limits.h"

namespace render {

namespace {

constexpr std::size_t directory_size = 6;
constexpr std::size_t entry_size = 16;
constexpr std::size_t dib_header_min = 40;

morlo::Error ico_error(const std::string& what) { return morlo::fail("Couldn't open image: " + what); }

bool sniff_ico(Bytes bytes) {
    return bytes.size() >= directory_size && read_u16le(bytes.data()) == 0 && read_u16le(bytes.data() + 2) == 1;
}

morlo::Result<std::vector<DecodedFrame>> decode_dib(Bytes dib) {
    if (dib.size() < dib_header_min) return ico_error("the icon's bitmap is cut short");
    const std::uint8_t* p = dib.data();
    const std::uint32_t header_size = read_u32le(p);
    const std::int32_t width = std::int32_t(read_u32le(p + 4));
    const std::int32_t stored_height = std::int32_t(read_u32le(p + 8));
    const std::uint16_t bits = read_u16le(p + 14);
    const std::uint32_t compression = read_u32le(p + 16);
    const std::uint32_t colours_used = read_u32le(p + 32);
    if (header_size < dib_header_min || header_size > dib.size()) return ico_error("the icon's bitmap header is damaged");
    // 3 (bit fields) appears on 32-bit icons with the usual masks.
    if (compression != 0 && !(compression == 3 && bits == 32))
        return ico_error("compressed icon bitmaps are not supported");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return ico_error("icon bitmaps of " + std::to_string(bits) + " bits per pixel are not supported");
    // Rows are stored bottom-up unless the height is negative.
    const bool top_down = stored_height < 0;
    const std::int64_t width64 = width, height64 = (top_down ? -std::int64_t(stored_height) : stored_height) / 2;
    if (width64 <= 0 || height64 <= 0) return ico_error("the icon's bitmap is empty");
    if (auto s = check_picture_size(std::uint64_t(width64), std::uint64_t(height64)); !s) return std::move(s).take_error();
    const std::size_t w = std::size_t(width64), h = std::size_t(height64);

    std::size_t palette_count = 0;
    if (bits <= 8) {
        palette_count = colours_used ? colours_used : (std::size_t(1) << bits);
        if (palette_count > 256) return ico_error("the icon's colour table is damaged");
    }
    const std::size_t palette_at = header_size;
    const std::size_t pixels_at = palette_at + palette_count * 4;
    const std::size_t colour_stride = ((w * bits + 31) / 32) * 4;
    const std::size_t mask_stride = ((w + 31) / 32) * 4;
    const std::size_t mask_at = pixels_at + colour_stride * h;
    if (mask_at > dib.size()) return ico_error("the icon's bitmap is cut short");
    // 32-bit icons carry their own alpha and often no mask at all.
    const bool has_mask = mask_at + mask_stride * h <= dib.size();
    if (!has_mask && bits != 32) return ico_error("the icon's bitmap is cut short");

    DecodedFrame frame;
    frame.width = std::uint32_t(w);
    frame.height = std::uint32_t(h);
    frame.rgba.assign(w * h * 4, 0);
    bool any_alpha = false;
    for (std::size_t row = 0; row < h; ++row) {
        const std::size_t y = top_down ? row : h - 1 - row;
        const std::uint8_t* src = p + pixels_at + colour_stride * row;
        std::uint8_t* dst = frame.rgba.data() + y * w * 4;
        for (std::size_t x = 0; x < w; ++x, dst += 4) {
            if (bits == 32 || bits == 24) {
                const std::uint8_t* px = src + x * (bits / 8);
                dst[0] = px[2];
                dst[1] = px[1];
                dst[2] = px[0];
                dst[3] = bits == 32 ? px[3] : 255;
                any_alpha = any_alpha || (bits == 32 && px[3] != 0);
                continue;
            }
            const std::size_t bit = x * bits;
            const std::uint8_t byte = src[bit / 8];
            const std::size_t index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
            if (index < palette_count) {
                const std::uint8_t* c = p + palette_at + index * 4;
                dst[0] = c[2];
                dst[1] = c[1];
                dst[2] = c[0];
            }
            dst[3] = 255;
        }
    }
    // A 32-bit bitmap whose alpha is all zero was made for the mask alone.
    const bool use_mask = has_mask && (bits != 32 || !any_alpha);
    if (bits == 32 && !any_alpha)
        for (std::size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;
    if (use_mask) {
        for (std::size_t row = 0; row < h; ++row) {
            const std::size_t y = top_down ? row : h - 1 - row;
            const std::uint8_t* mask = p + mask_at + mask_stride * row;
            std::uint8_t* dst = frame.rgba.data() + y * w * 4;
            for (std::size_t x = 0; x < w; ++x, dst += 4)
                if ((mask[x / 8] >> (7 - x % 8)) & 1) std::memset(dst, 0, 4);
        }
    }
    std::vector<DecodedFrame> frames;
    frames.push_back(std::move(frame));
    return frames;
}

morlo::Result<std::vector<DecodedFrame>> decode_ico(Bytes bytes) {
    const std::size_t count = read_u16le(bytes.data() + 4);
    if (count == 0) return ico_error("the icon holds no pictures");
    if (bytes.size() < directory_size + count * entry_size) return ico_error("the icon directory is cut short");

    // The largest entry by area, then by colour depth; the first of equals.
    std::size_t best = 0;
    std::uint64_t best_area = 0, best_bits = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* e = bytes.data() + directory_size + i * entry_size;
        const std::uint64_t w = e[0] ? e[0] : 256, h = e[1] ? e[1] : 256, bits = read_u16le(e + 6);
        if (i == 0 || w * h > best_area || (w * h == best_area && bits > best_bits)) {
            best = i;
            best_area = w * h;
            best_bits = bits;
        }
    }
    const std::uint8_t* e = bytes.data() + directory_size + best * entry_size;
    const std::uint64_t size = read_u32le(e + 8), offset = read_u32le(e + 12);
    if (offset > bytes.size() || size > bytes.size() - offset)
        return ico_error("the icon entry points past the end of the file");
    const Bytes payload = bytes.subspan(std::size_t(offset), std::size_t(size));
    if (png_format.sniff(payload)) return decode_png(payload);
    return decode_dib(payload);
}

}  // namespace

const ImageFormat ico_format = {"ICO", "Couldn't open image: ", sniff_ico, decode_ico};

}  // namespace render

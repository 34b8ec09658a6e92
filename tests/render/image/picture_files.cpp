/*
 * Builds picture files in memory for the image tests and moves them to and from disk. Pixel
 * helpers treat Pixels as a row-major straight RGBA8 buffer, so pixel (x, y) starts at byte (y * w
 * + x) * 4. The PNG, BMP and JPEG encoders give stb a callback that appends each piece of output
 * to a byte vector, and GIF output through giflib uses the same append pattern. WebP goes through
 * libwebp's own buffers, while ICO files and their DIB payloads are written byte by byte in
 * little-endian order. The tests encode with one of these, save the bytes with write_file into a
 * TempDir, and then decode that path.
 */
#include "picture_files.h"

#include <gif_lib.h>
#include <stb/stb_image_write.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>

namespace picture_files {

// The folder is named from two random_device draws printed in hex, so separate runs are unlikely
// to collide; create_directories without an error_code throws if it fails.
TempDir::TempDir() {
    std::random_device rd;
    std::ostringstream name;
    name << "morlo-image-test-" << std::hex << rd() << rd();
    root_ = std::filesystem::temp_directory_path() / name.str();
    std::filesystem::create_directories(root_);
}

// The error_code overload keeps removal failures from throwing out of the destructor; remove_all
// deletes everything the test wrote under the folder.
TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

// Widens w to size_t before multiplying so large sizes do not wrap in 32 bits, then stamps the
// four channels into every pixel; w or h of 0 gives an empty buffer.
Pixels solid(std::uint32_t w, std::uint32_t h, std::array<std::uint8_t, 4> rgba) {
    Pixels p(std::size_t(w) * h * 4);
    for (std::size_t i = 0; i < p.size(); i += 4) std::copy(rgba.begin(), rgba.end(), p.begin() + i);
    return p;
}

// The caller must keep x below w and y inside the buffer's rows; e.g. with w = 4, pixel (3, 2)
// starts at byte (2 * 4 + 3) * 4 = 44.
std::array<std::uint8_t, 4> pixel_at(const Pixels& rgba, std::uint32_t w, std::uint32_t x, std::uint32_t y) {
    const std::uint8_t* p = rgba.data() + (std::size_t(y) * w + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Uses the same addressing as pixel_at and overwrites the four bytes in place.
void set_pixel(Pixels& rgba, std::uint32_t w, std::uint32_t x, std::uint32_t y, std::array<std::uint8_t, 4> c) {
    std::copy(c.begin(), c.end(), rgba.begin() + (std::size_t(y) * w + x) * 4);
}

// Moves the buffer into the frame; the other DecodedFrame fields keep their defaults.
render::DecodedFrame frame_of(std::uint32_t w, std::uint32_t h, Pixels rgba) {
    render::DecodedFrame f;
    f.width = w;
    f.height = h;
    f.rgba = std::move(rgba);
    return f;
}

namespace {

// stb write callback: context is the vector passed to the encoder, and each call appends size
// bytes, so a file may arrive in several pieces.
void append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Low byte first, the order the BMP, ICO and DIB headers use.
void put_u16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
// Writes the low 16 bits and then the high 16, giving four bytes least significant first; e.g. 40
// becomes 28 00 00 00 in hex.
void put_u32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put_u16(b, v & 0xffff);
    put_u16(b, v >> 16);
}

}  // namespace

// The stride of w * 4 bytes means rows are tightly packed; if stb fails, out keeps whatever was
// appended before that.
std::vector<std::uint8_t> encode_png(std::uint32_t w, std::uint32_t h, const Pixels& rgba) {
    std::vector<std::uint8_t> out;
    stbi_write_png_to_func(append, &out, int(w), int(h), 4, rgba.data(), int(w * 4));
    return out;
}

std::vector<std::uint8_t> encode_bmp(std::uint32_t w, std::uint32_t h, const Pixels& rgba) {
    std::vector<std::uint8_t> out;
    stbi_write_bmp_to_func(append, &out, int(w), int(h), 4, rgba.data());
    return out;
}

// Quality 95 on stb's 1 to 100 scale; JPEG is lossy, so the tests compare only size and alpha for
// it.
std::vector<std::uint8_t> encode_jpeg(std::uint32_t w, std::uint32_t h, const Pixels& rgba) {
    std::vector<std::uint8_t> out;
    stbi_write_jpg_to_func(append, &out, int(w), int(h), 4, rgba.data(), 95);
    return out;
}

// libwebp allocates the encoded buffer and returns its length; the bytes are copied into a vector
// and the buffer is released with WebPFree, and a length of 0 gives an empty vector.
std::vector<std::uint8_t> encode_webp(std::uint32_t w, std::uint32_t h, const Pixels& rgba) {
    std::uint8_t* data = nullptr;
    const std::size_t n = WebPEncodeLosslessRGBA(rgba.data(), int(w), int(h), int(w * 4), &data);
    std::vector<std::uint8_t> out(data, data + n);
    WebPFree(data);
    return out;
}

// Each frame is imported into its own WebPPicture with a lossless config and added 100 ms after
// the one before it; Assemble then builds the container from everything added.
std::vector<std::uint8_t> encode_animated_webp(std::uint32_t w, std::uint32_t h, const std::vector<Pixels>& frames) {
    WebPAnimEncoderOptions options;
    WebPAnimEncoderOptionsInit(&options);
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(int(w), int(h), &options);
    int timestamp = 0;
    for (const Pixels& f : frames) {
        WebPConfig config;
        WebPConfigInit(&config);
        config.lossless = 1;
        WebPPicture picture;
        WebPPictureInit(&picture);
        picture.use_argb = 1;
        picture.width = int(w);
        picture.height = int(h);
        WebPPictureImportRGBA(&picture, f.data(), int(w * 4));
        WebPAnimEncoderAdd(encoder, &picture, timestamp, &config);
        // The picture is freed right after Add, so it lives for only one iteration.
        WebPPictureFree(&picture);
        timestamp += 100;
    }
    // A null frame ends the input, and its timestamp gives the last frame its 100 ms duration.
    WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr);
    WebPData data;
    WebPDataInit(&data);
    WebPAnimEncoderAssemble(encoder, &data);
    std::vector<std::uint8_t> out(data.bytes, data.bytes + data.size);
    WebPDataClear(&data);
    WebPAnimEncoderDelete(encoder);
    return out;
}

// Writes a 6-byte header (reserved 0, type 1, entry count), then one 16-byte directory entry per
// payload, then all payloads in the same order.
std::vector<std::uint8_t> encode_ico(const std::vector<IcoEntry>& entries) {
    std::vector<std::uint8_t> b;
    put_u16(b, 0);
    put_u16(b, 1);
    put_u16(b, std::uint32_t(entries.size()));
    // Payloads start right after the header and directory; with two entries the first sits at 6 +
    // 32 = 38, and each later offset adds the previous payload's size.
    std::uint32_t offset = 6 + 16 * std::uint32_t(entries.size());
    for (const IcoEntry& e : entries) {
        // The directory stores each side in a single byte, so 256 and above are written as 0.
        b.push_back(std::uint8_t(e.w >= 256 ? 0 : e.w));
        b.push_back(std::uint8_t(e.h >= 256 ? 0 : e.h));
        // Colour count and reserved byte are both 0.
        b.push_back(0);
        b.push_back(0);
        // One colour plane, then the entry's bit count.
        put_u16(b, 1);
        put_u16(b, e.bits);
        put_u32(b, std::uint32_t(e.payload.size()));
        put_u32(b, offset);
        offset += std::uint32_t(e.payload.size());
    }
    for (const IcoEntry& e : entries) b.insert(b.end(), e.payload.begin(), e.payload.end());
    return b;
}

// Builds an icon DIB: a 40-byte BITMAPINFOHEADER, a palette only at 8 bits, bottom-up colour rows,
// then a 1-bit AND mask with the same row order.
std::vector<std::uint8_t> encode_dib(std::uint32_t w, std::uint32_t h, const Pixels& rgba, std::uint16_t bits,
                                     const std::vector<bool>& mask_out) {
    std::vector<std::array<std::uint8_t, 3>> palette;
    std::map<std::array<std::uint8_t, 3>, std::uint8_t> index_of;
    // At 8 bits each distinct RGB gets the next index in first-seen order; alpha is ignored, and
    // the uint8_t index wraps once there are more than 256 colours.
    if (bits == 8) {
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            std::array<std::uint8_t, 3> c{rgba[i], rgba[i + 1], rgba[i + 2]};
            if (!index_of.count(c)) {
                index_of[c] = std::uint8_t(palette.size());
                palette.push_back(c);
            }
        }
    }
    std::vector<std::uint8_t> b;
    put_u32(b, 40);
    put_u32(b, w);
    // The height is doubled because an icon DIB stacks the colour rows and the mask rows.
    put_u32(b, h * 2);
    put_u16(b, 1);
    put_u16(b, bits);
    // Compression, image size and both resolutions are left at 0.
    put_u32(b, 0);
    put_u32(b, 0);
    put_u32(b, 0);
    put_u32(b, 0);
    // Colours used, followed by colours important set to 0.
    put_u32(b, std::uint32_t(palette.size()));
    put_u32(b, 0);
    // Palette entries are stored as blue, green, red, reserved.
    for (const auto& c : palette) {
        b.push_back(c[2]);
        b.push_back(c[1]);
        b.push_back(c[0]);
        b.push_back(0);
    }
    // Rows are padded to a multiple of 4 bytes; e.g. w = 3 at 24 bits is 72 bits, (72 + 31) / 32 =
    // 3 words, so 12 bytes.
    const std::size_t stride = ((std::size_t(w) * bits + 31) / 32) * 4;
    for (std::uint32_t row = 0; row < h; ++row) {
        const std::uint32_t y = h - 1 - row;  // bottom-up
        std::vector<std::uint8_t> line(stride, 0);
        for (std::uint32_t x = 0; x < w; ++x) {
            auto p = pixel_at(rgba, w, x, y);
            if (bits == 8) {
                line[x] = index_of[{p[0], p[1], p[2]}];
            } else {
                // At 24 and 32 bits each pixel takes bits / 8 bytes in BGR order, and alpha is
                // written fourth only at 32 bits.
                const std::size_t at = std::size_t(x) * (bits / 8);
                line[at] = p[2];
                line[at + 1] = p[1];
                line[at + 2] = p[0];
                if (bits == 32) line[at + 3] = p[3];
            }
        }
        b.insert(b.end(), line.begin(), line.end());
    }
    // The mask uses one bit per pixel, padded to 4 bytes, so even w = 3 takes 4 bytes per row.
    const std::size_t mask_stride = ((std::size_t(w) + 31) / 32) * 4;
    for (std::uint32_t row = 0; row < h; ++row) {
        const std::uint32_t y = h - 1 - row;
        std::vector<std::uint8_t> line(mask_stride, 0);
        // The most significant bit is the leftmost pixel; an empty mask_out leaves every bit
        // clear.
        for (std::uint32_t x = 0; x < w; ++x)
            if (!mask_out.empty() && mask_out[std::size_t(y) * w + x]) line[x / 8] |= std::uint8_t(0x80 >> (x % 8));
        b.insert(b.end(), line.begin(), line.end());
    }
    return b;
}

namespace {

// giflib output callback: UserData is the vector given to EGifOpen, and returning the full length
// reports that every byte was written.
int write_gif_bytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// Gives the order in which rows are written: top to bottom, or the four interlace passes; e.g.
// height 11 gives 0, 8, 4, 2, 6, 10, 1, 3, 5, 7, 9.
std::vector<int> stored_row_order(int height, bool interlace) {
    std::vector<int> rows;
    if (!interlace) {
        for (int y = 0; y < height; ++y) rows.push_back(y);
        return rows;
    }
    const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < height; y += step[pass]) rows.push_back(y);
    return rows;
}

}  // namespace

// Recipes always hold rows top first, and this function reorders them for interlaced frames. Each
// frame gets a graphics control extension and then an image descriptor with no local palette.
std::vector<std::uint8_t> encode_gif(const GifRecipe& recipe) {
    std::vector<std::uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, write_gif_bytes, &error);
    if (!gif) throw std::runtime_error("EGifOpen failed");
    // true selects GIF89, which the graphics control extensions need.
    EGifSetGifVersion(gif, true);
    std::vector<GifColorType> colours;
    for (const auto& c : recipe.palette) colours.push_back({c[0], c[1], c[2]});
    // GifMakeMapObject returns null unless the colour count is a power of two, hence the message.
    ColorMapObject* map = GifMakeMapObject(int(colours.size()), colours.data());
    if (!map) throw std::runtime_error("palette size must be a power of two");
    // Colour resolution 8 and background index 0; giflib keeps its own copy of the map, so it is
    // freed straight after.
    EGifPutScreenDesc(gif, recipe.width, recipe.height, 8, 0, map);
    GifFreeMapObject(map);
    for (const GifFrameRecipe& f : recipe.frames) {
        // The fields are, in order: disposal mode, user-input flag off, delay in hundredths of a
        // second, and transparent index (-1 for none).
        GraphicsControlBlock gcb{f.disposal, false, f.delay_cs, f.transparent};
        GifByteType ext[4];
        const std::size_t n = EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(n), ext);
        EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, f.interlace, nullptr);
        // Each stored row y is sliced out of indices, so indices must hold width × height entries.
        for (int y : stored_row_order(f.height, f.interlace)) {
            std::vector<GifPixelType> line(f.indices.begin() + std::ptrdiff_t(y) * f.width,
                                           f.indices.begin() + std::ptrdiff_t(y + 1) * f.width);
            EGifPutLine(gif, line.data(), f.width);
        }
    }
    EGifCloseFile(gif, &error);
    return out;
}

// A palette of 256 reds and n frames of size 1 × 1 at the origin, frame i using index i % 256 and
// delay_cs; the other frame fields keep their defaults of disposal 0, no transparency and no
// interlace.
GifRecipe counting_gif(int n, int delay_cs) {
    GifRecipe recipe;
    recipe.width = recipe.height = 1;
    for (int i = 0; i < 256; ++i) recipe.palette.push_back({std::uint8_t(i), 0, 0});
    for (int i = 0; i < n; ++i) recipe.frames.push_back({0, 0, 1, 1, {std::uint8_t(i % 256)}, delay_cs});
    return recipe;
}

void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // Truncates any existing file; stream errors are not reported.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Reads every byte up to end of file; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace picture_files

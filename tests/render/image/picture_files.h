#pragma once
// Picture files made in the test: PNG, BMP and JPEG through stb_image_write,
// GIFs through giflib's encoder, WebP through libwebp, ICO by hand.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "render/image/decoded_frame.h"

namespace picture_files {

using Pixels = std::vector<std::uint8_t>;  // straight RGBA8

// A folder of its own under the system's temporary folder, removed at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return root_ / name; }

private:
    std::filesystem::path root_;
};

// w × h pixels of one colour.
Pixels solid(std::uint32_t w, std::uint32_t h, std::array<std::uint8_t, 4> rgba);
// The pixel at (x, y) of a straight RGBA8 picture w pixels wide.
std::array<std::uint8_t, 4> pixel_at(const Pixels& rgba, std::uint32_t w, std::uint32_t x, std::uint32_t y);
void set_pixel(Pixels& rgba, std::uint32_t w, std::uint32_t x, std::uint32_t y, std::array<std::uint8_t, 4> c);

render::DecodedFrame frame_of(std::uint32_t w, std::uint32_t h, Pixels rgba);

std::vector<std::uint8_t> encode_png(std::uint32_t w, std::uint32_t h, const Pixels& rgba);
std::vector<std::uint8_t> encode_bmp(std::uint32_t w, std::uint32_t h, const Pixels& rgba);  // 32-bit
std::vector<std::uint8_t> encode_jpeg(std::uint32_t w, std::uint32_t h, const Pixels& rgba);
std::vector<std::uint8_t> encode_webp(std::uint32_t w, std::uint32_t h, const Pixels& rgba);  // lossless
// An animated WebP of the given frames (each w × h, lossless, 100 ms apart).
std::vector<std::uint8_t> encode_animated_webp(std::uint32_t w, std::uint32_t h, const std::vector<Pixels>& frames);

// An ICO file whose entries hold the given payloads (PNG files or DIBs),
// directory sizes taken from w and h.
struct IcoEntry {
    std::uint32_t w = 0, h = 0;
    std::uint16_t bits = 32;
    std::vector<std::uint8_t> payload;
};
std::vector<std::uint8_t> encode_ico(const std::vector<IcoEntry>& entries);
// A DIB payload with the doubled height and an AND mask (bit set where
// mask_out[y * w + x] is true). bits 32 keeps alpha, 24 drops it; 8 uses a
// palette made of the picture's distinct colours.
std::vector<std::uint8_t> encode_dib(std::uint32_t w, std::uint32_t h, const Pixels& rgba, std::uint16_t bits,
                                     const std::vector<bool>& mask_out);

struct GifFrameRecipe {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> indices;  // width × height, row-major, top row first
    int delay_cs = 0;                   // hundredths of a second
    int disposal = 0;
    int transparent = -1;
    bool interlace = false;
};
struct GifRecipe {
    int width = 0, height = 0;
    std::vector<std::array<std::uint8_t, 3>> palette;  // 2, 4, … 256 colours
    std::vector<GifFrameRecipe> frames;
};
std::vector<std::uint8_t> encode_gif(const GifRecipe& recipe);

// A GIF of n frames covering a 1 × 1 canvas; frame i shows palette colour
// i % 256, whose red channel is i % 256.
GifRecipe counting_gif(int n, int delay_cs);

void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> read_file(const std::filesystem::path& path);

}  // namespace picture_files

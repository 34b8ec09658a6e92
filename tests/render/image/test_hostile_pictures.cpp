// Picture files made to hurt the decoders: each must be refused with a
// message, or decoded to exactly what it holds, and never read or write
// outside its buffers (the sanitizer build runs these too).

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <utility>
#include <vector>

#include "render/image/decode_image.h"
#include "platform/platform.h"
#include "picture_files.h"

using namespace picture_files;
using render::decode_image_file;

namespace {

using Bytes = std::vector<std::uint8_t>;

void put_be32(Bytes& b, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(std::uint8_t(v >> shift));
}
void put_le32(Bytes& b, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) b.push_back(std::uint8_t(v >> shift));
}
void put_le16(Bytes& b, std::uint16_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}

// One PNG chunk with its length and checksum.
void put_chunk(Bytes& png, const char* type, const Bytes& data) {
    put_be32(png, std::uint32_t(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    put_be32(png, std::uint32_t(crc32(0, body.data(), uInt(body.size()))));
}

Bytes zlib_compress(const Bytes& raw) {
    uLongf size = compressBound(uLong(raw.size()));
    Bytes out(size);
    compress(out.data(), &size, raw.data(), uLong(raw.size()));
    out.resize(size);
    return out;
}

struct PngLayout {
    std::uint32_t width, height;
    std::uint8_t depth, colour_type, interlace = 0;
};

// A PNG of the given layout: its palette and transparency chunks when given,
// then the IDAT chunks (each a slice of the compressed rows) and IEND.
Bytes make_png(const PngLayout& l, const std::vector<Bytes>& idats, const Bytes& plte = {}, const Bytes& trns = {}) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes ihdr;
    put_be32(ihdr, l.width);
    put_be32(ihdr, l.height);
    ihdr.insert(ihdr.end(), {l.depth, l.colour_type, 0, 0, l.interlace});
    put_chunk(png, "IHDR", ihdr);
    if (!plte.empty()) put_chunk(png, "PLTE", plte);
    if (!trns.empty()) put_chunk(png, "tRNS", trns);
    for (const Bytes& idat : idats) put_chunk(png, "IDAT", idat);
    put_chunk(png, "IEND", {});
    return png;
}

// A 54-byte BMP: file header and a 40-byte header, no pixel data.
Bytes bmp_header_only(std::int32_t width, std::int32_t height, std::uint16_t bits, std::uint32_t compression) {
    Bytes b = {'B', 'M'};
    put_le32(b, 54);
    put_le32(b, 0);
    put_le32(b, 54);
    put_le32(b, 40);
    put_le32(b, std::uint32_t(width));
    put_le32(b, std::uint32_t(height));
    put_le16(b, 1);
    put_le16(b, bits);
    put_le32(b, compression);
    for (int i = 0; i < 5; ++i) put_le32(b, 0);
    return b;
}

}  // namespace

TEST(HostilePictures, EveryPngLayoutBecomesStraightRgba) {
    // Rows start with filter byte 0 (none).
    struct Case {
        const char* what;
        PngLayout layout;
        Bytes rows, plte, trns;
        Pixels expect;
    };
    const Case cases[] = {
        {"grey, 1 bit", {2, 1, 1, 0}, {0, 0b10000000}, {}, {}, {255, 255, 255, 255, 0, 0, 0, 255}},
        {"palette with transparency",
         {2, 1, 8, 3},
         {0, 1, 0},
         {10, 20, 30, 40, 50, 60},
         {128},
         {40, 50, 60, 255, 10, 20, 30, 128}},
        {"grey and alpha", {1, 1, 8, 4}, {0, 77, 33}, {}, {}, {77, 77, 77, 33}},
        {"RGB, 16 bits keeps the high bytes",
         {1, 1, 16, 2},
         {0, 0x12, 0x34, 0xab, 0xcd, 0xff, 0x00},
         {},
         {},
         {0x12, 0xab, 0xff, 255}},
        {"RGBA, 16 bits", {1, 1, 16, 6}, {0, 1, 2, 3, 4, 5, 6, 0x80, 0}, {}, {}, {1, 3, 5, 0x80}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_file(dir / "p.png", make_png(c.layout, {zlib_compress(c.rows)}, c.plte, c.trns));
        auto frames = decode_image_file(dir / "p.png");
        ASSERT_TRUE(frames.ok()) << frames.error();
        EXPECT_EQ(frames->front().width, c.layout.width);
        EXPECT_EQ(frames->front().rgba, c.expect);
    }
}

TEST(HostilePictures, SmallFilesThatPromiseTooMuchAreRefused) {
    // An interlaced 16-bit PNG of 4000 × 4000 whose data holds two rows: the
    // pixel buffer is allocated once from the checked size, then the file
    // runs out.
    const Bytes two_rows(2 * (1 + 4000 * 8), 0);
    const Bytes interlaced = make_png({4000, 4000, 16, 6, 1}, {zlib_compress(two_rows)});
    struct Case {
        const char* name;
        Bytes bytes;
        std::string message;  // empty: any "Couldn't open image: " message
    };
    const Case cases[] = {
        // A Huffman table whose counts add up past 256 codes.
        {"huffman.jpg", {0xff, 0xd8, 0xff, 0xc4, 0x03, 0x00, 0x01, 0xff, 0x03}, ""},
        {"interlaced.png", interlaced, ""},
        {"huge.png", make_png({30000, 30000, 8, 6}, {}), "Couldn't open image: the picture is too large"},
        // stb read a compression field of 0x80000000 as negative, passed it
        // and decoded the 64-megapixel picture the header claims.
        {"bomb.bmp", bmp_header_only(16384, 3906, 32, 0x80000000u),
         "Couldn't open image: this BMP's compression is not supported"},
        {"rle.bmp", bmp_header_only(16, 16, 8, 1), "Couldn't open image: this BMP's compression is not supported"},
        {"empty-rows.bmp", bmp_header_only(16384, 3906, 32, 0), "Couldn't open image: the BMP data ends early"},
        {"wide.bmp", bmp_header_only(30000, 30000, 32, 0), "Couldn't open image: the picture is too large"},
        {"odd-bits.bmp", bmp_header_only(4, 4, 7, 0), "Couldn't open image: BMPs of 7 bits per pixel are not supported"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(dir / c.name, c.bytes);
        auto result = decode_image_file(dir / c.name);
        ASSERT_FALSE(result.ok());
        if (c.message.empty()) EXPECT_EQ(result.error().rfind("Couldn't open image: ", 0), 0u) << result.error();
        else EXPECT_EQ(result.error(), c.message);
    }
}

TEST(HostilePictures, AnEmptyFirstDataChunkIsHarmless) {
    const Bytes rows = {0, 255, 0, 0, 255, 0, 0, 255, 128};
    TempDir dir;
    write_file(dir / "p.png", make_png({2, 1, 8, 6}, {Bytes{}, zlib_compress(rows)}));
    auto frames = decode_image_file(dir / "p.png");
    ASSERT_TRUE(frames.ok()) << frames.error();
    EXPECT_EQ(frames->front().rgba, (Pixels{255, 0, 0, 255, 0, 0, 255, 128}));
}

TEST(HostilePictures, DevicesAndHugeFilesAreNotRead) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder.png");
    {
        write_file(dir / "sparse.jpg", {});
        std::filesystem::resize_file(dir / "sparse.jpg", std::uintmax_t(3) << 30);  // 3 GiB of nothing
    }
    std::vector<std::pair<std::string, std::string>> cases = {
        {"sparse.jpg", "Couldn't open image: \"sparse.jpg\" is too large (over 256 MiB)"},
    };
#ifdef _WIN32
    // Windows opens no folder as a file, and has no device files to link to.
    cases.push_back({"folder.png", "Couldn't open image: " + platform::os_error_text(5)});
#else
    std::filesystem::create_symlink("/dev/zero", dir / "zero.png");
    cases.push_back({"zero.png", "Couldn't open image: \"zero.png\" is not a regular file"});
    cases.push_back({"folder.png", "Couldn't open image: Is a directory (os error 21)"});
#endif
    for (const auto& [name, message] : cases) {
        auto result = decode_image_file(dir / name);
        ASSERT_FALSE(result.ok()) << name;
        EXPECT_EQ(result.error(), message);
    }
}

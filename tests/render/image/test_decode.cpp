// Picture files of every format decoded by their extension, and the files
// that must fail with a message rather than decode.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "render/image/decode_image.h"
#include "render/image/gif_frames.h"
#include "platform/platform.h"
#include "picture_files.h"

using namespace picture_files;
using render::decode_image_file;

namespace {

// rfind starting at position 0 can only match there, so this is a prefix test.
bool starts_with(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// A 4 × 3 picture with a distinct colour in each corner.
Pixels corner_picture() {
    // Corners in red, green and blue plus a half-transparent yellow make flips, channel swaps or
    // lost alpha visible.
    Pixels p = solid(4, 3, {10, 20, 30, 255});
    set_pixel(p, 4, 0, 0, {255, 0, 0, 255});
    set_pixel(p, 4, 3, 0, {0, 255, 0, 255});
    set_pixel(p, 4, 0, 2, {0, 0, 255, 255});
    set_pixel(p, 4, 3, 2, {255, 255, 0, 128});
    return p;
}

}  // namespace

// Each case writes a file named for its format and expects one 4 × 3 frame with delay 0; lossless
// formats must return the exact bytes.
TEST(DecodeImage, EveryStillFormatKeepsSizeAndPixels) {
    const Pixels picture = corner_picture();
    // The 24-bit, 8-bit and JPEG cases cannot carry alpha, so they use a copy whose yellow corner
    // is opaque.
    Pixels opaque = picture;
    set_pixel(opaque, 4, 3, 2, {255, 255, 0, 255});
    std::vector<bool> no_mask;
    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
        const Pixels* expect;  // exact pixels, or none for lossy JPEG
    };
    // d.ico wraps a PNG and e to g wrap DIBs at 32, 24 and 8 bits; i.JPEG checks an uppercase
    // four-letter extension.
    const Case cases[] = {
        {"a.png", encode_png(4, 3, picture), &picture},
        {"b.bmp", encode_bmp(4, 3, picture), &picture},
        {"c.webp", encode_webp(4, 3, picture), &picture},
        {"d.ico", encode_ico({{4, 3, 32, encode_png(4, 3, picture)}}), &picture},
        {"e.ico", encode_ico({{4, 3, 32, encode_dib(4, 3, picture, 32, no_mask)}}), &picture},
        {"f.ico", encode_ico({{4, 3, 24, encode_dib(4, 3, opaque, 24, no_mask)}}), &opaque},
        {"g.ico", encode_ico({{4, 3, 8, encode_dib(4, 3, opaque, 8, no_mask)}}), &opaque},
        {"h.jpg", encode_jpeg(4, 3, opaque), nullptr},
        {"i.JPEG", encode_jpeg(4, 3, opaque), nullptr},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(dir / c.name, c.bytes);
        auto frames = decode_image_file(dir / c.name);
        ASSERT_TRUE(frames.ok()) << frames.error();
        ASSERT_EQ(frames->size(), 1u);
        const auto& f = frames->front();
        EXPECT_EQ(f.width, 4u);
        EXPECT_EQ(f.height, 3u);
        EXPECT_EQ(f.delay_ms, 0u);
        if (c.expect) {
            EXPECT_EQ(f.rgba, *c.expect);
        } else {
            // JPEG is lossy, so only the buffer size (4 × 3 pixels × 4 bytes = 48) and full alpha
            // are checked.
            EXPECT_EQ(f.rgba.size(), 4u * 3 * 4);
            EXPECT_EQ(pixel_at(f.rgba, 4, 1, 1)[3], 255);
        }
    }
}

// Only the 24-bit 3 × 3 entry carries a mask, so a clear top-left pixel shows that it won over
// both the 2 × 2 PNG and the unmasked 8-bit entry.
TEST(DecodeImage, IcoMaskClearsPixelsAndTheLargestEntryWins) {
    Pixels small = solid(2, 2, {0, 0, 255, 255});
    Pixels big = solid(3, 3, {0, 200, 0, 255});
    std::vector<bool> mask(9, false);
    mask[0] = true;  // top-left pixel out
    TempDir dir;
    write_file(dir / "icon.ico", encode_ico({{2, 2, 32, encode_png(2, 2, small)},
                                             {3, 3, 24, encode_dib(3, 3, big, 24, mask)},
                                             {3, 3, 8, encode_dib(3, 3, big, 8, {})}}));
    auto frames = decode_image_file(dir / "icon.ico");
    ASSERT_TRUE(frames.ok()) << frames.error();
    const auto& f = frames->front();
    ASSERT_EQ(f.width, 3u);
    // The masked pixel comes back all zero, losing its colour as well as its alpha.
    EXPECT_EQ(pixel_at(f.rgba, 3, 0, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(pixel_at(f.rgba, 3, 2, 2), (std::array<std::uint8_t, 4>{0, 200, 0, 255}));
}

// Only the first frame comes back, with delay 0, even though the second frame differs in colour
// and alpha.
TEST(DecodeImage, AnAnimatedWebPIsItsFirstFrame) {
    TempDir dir;
    write_file(dir / "moving.webp",
               encode_animated_webp(3, 2, {solid(3, 2, {255, 0, 0, 255}), solid(3, 2, {0, 0, 255, 128})}));
    auto frames = decode_image_file(dir / "moving.webp");
    ASSERT_TRUE(frames.ok()) << frames.error();
    ASSERT_EQ(frames->size(), 1u);
    EXPECT_EQ(frames->front().rgba, solid(3, 2, {255, 0, 0, 255}));
    EXPECT_EQ(frames->front().delay_ms, 0u);
}

// The extension, compared without case, picks the decoder and the content does not: GIF data named
// .png and PNG data named .gif both fail, while Photo.GIF and photo.gif.png decode.
TEST(DecodeImage, TheExtensionChoosesTheDecoder) {
    GifRecipe gif = counting_gif(2, 5);
    TempDir dir;
    write_file(dir / "Photo.GIF", encode_gif(gif));
    write_file(dir / "photo.gif.png", encode_png(2, 2, solid(2, 2, {1, 2, 3, 255})));
    write_file(dir / "moving.png", encode_gif(gif));
    write_file(dir / "still.gif", encode_png(2, 2, solid(2, 2, {1, 2, 3, 255})));
    write_file(dir / "noext", encode_png(2, 2, solid(2, 2, {1, 2, 3, 255})));
    write_file(dir / "picture.tiff", encode_png(2, 2, solid(2, 2, {1, 2, 3, 255})));

    auto gif_frames = decode_image_file(dir / "Photo.GIF");
    ASSERT_TRUE(gif_frames.ok()) << gif_frames.error();
    EXPECT_EQ(gif_frames->size(), 2u);
    auto png_frames = decode_image_file(dir / "photo.gif.png");
    ASSERT_TRUE(png_frames.ok()) << png_frames.error();
    EXPECT_EQ(png_frames->front().width, 2u);

    // Failures in the general path carry the "Couldn't open image: " prefix, while the GIF
    // decoder's own failures use "Couldn't read GIF: ".
    const std::pair<const char*, std::string> failures[] = {
        {"moving.png", "Couldn't open image: the file is not a PNG picture"},
        {"still.gif", "Couldn't read GIF: the file is not a GIF picture"},
        {"noext", "Couldn't open image: the file name has no picture extension"},
        {"picture.tiff", "Couldn't open image: unsupported picture type \".tiff\""},
        {"missing.png", "Couldn't open image: " + platform::os_error_text(2)},  // the system's own text
    };
    for (const auto& [name, message] : failures) {
        auto result = decode_image_file(dir / name);
        ASSERT_FALSE(result.ok()) << name;
        EXPECT_EQ(result.error(), message);
    }
}

TEST(DecodeImage, OversizedPicturesAreRefusedFromTheirHeader) {
    // A PNG header claiming 8001 × 8000 pixels (just over 64 megapixels) and no
    // pixel data: refused before any decoding. stb does not check CRCs.
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                     0, 0, 0x1f, 0x41, 0, 0, 0x1f, 0x40, 8, 6, 0, 0, 0, 0, 0, 0, 0};
    // A single row of 16385 pixels is far under 64 megapixels, so the wide cases show a limit on
    // one side alone.
    GifRecipe wide_gif = counting_gif(1, 0);
    wide_gif.width = 16385;
    std::vector<bool> no_mask;
    TempDir dir;
    write_file(dir / "huge.png", png);
    write_file(dir / "wide.png", encode_png(16385, 1, solid(16385, 1, {0, 0, 0, 255})));
    write_file(dir / "wide.gif", encode_gif(wide_gif));
    // The directory width byte is written as 0, so this refusal can only come from the 16385 width
    // in the DIB header.
    write_file(dir / "wide.ico", encode_ico({{0, 1, 24, encode_dib(16385, 1, solid(16385, 1, {9, 9, 9, 255}), 24, no_mask)}}));
    for (const char* name : {"huge.png", "wide.png", "wide.gif", "wide.ico"}) {
        auto result = decode_image_file(dir / name);
        ASSERT_FALSE(result.ok()) << name;
        EXPECT_EQ(result.error(), "Couldn't open image: the picture is too large") << name;
    }
    // Exactly 64 megapixels is allowed past the size check (and then fails for
    // want of pixel data).
    png[18] = 0x1f;
    png[19] = 0x40;
    write_file(dir / "edge.png", png);
    auto edge = decode_image_file(dir / "edge.png");
    ASSERT_FALSE(edge.ok());
    EXPECT_NE(edge.error(), "Couldn't open image: the picture is too large");
}

// The broken files are read from the folder named by MORLO_IMAGE_FIXTURES, and each must fail with
// its decoder's exact wording.
TEST(DecodeImage, BrokenFilesGiveTheDecodersReason) {
    const std::filesystem::path fixtures = MORLO_IMAGE_FIXTURES;
    const std::pair<const char*, const char*> cases[] = {
        {"truncated.png", "Couldn't open image: the data ends early"},
        {"bad-frame.gif", "Couldn't read GIF: Image is defective, decoding aborted"},
        {"entry-past-end.ico", "Couldn't open image: the icon entry points past the end of the file"},
    };
    for (const auto& [name, message] : cases) {
        auto result = decode_image_file(fixtures / name);
        ASSERT_FALSE(result.ok()) << name;
        EXPECT_EQ(result.error(), message) << name;
    }
}

TEST(DecodeImage, EveryTruncationOfAValidFileFailsCleanly) {
    // Cutting a file anywhere must give a message, never a crash or a picture
    // read past the end. Two cuts leave every pixel in place and may decode: a
    // GIF cut right after a whole frame (many real files lack the trailer) and
    // a PNG missing only the checksum of its end chunk.
    GifRecipe gif = counting_gif(3, 10);
    gif.frames[1].interlace = false;
    const Pixels picture = corner_picture();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"t.png", encode_png(4, 3, picture)},
        {"t.bmp", encode_bmp(4, 3, picture)},
        {"t.jpg", encode_jpeg(4, 3, picture)},
        {"t.webp", encode_webp(4, 3, picture)},
        {"u.webp", encode_animated_webp(4, 3, {picture, corner_picture()})},
        {"t.gif", encode_gif(gif)},
        {"t.ico", encode_ico({{4, 3, 32, encode_dib(4, 3, picture, 32, {})}})},
    };
    TempDir dir;
    for (const Case& c : cases) {
        // Every prefix from 0 bytes up to one byte short of the whole file is tried, so the empty
        // file and each header boundary are covered.
        for (std::size_t length = 0; length < c.bytes.size(); ++length) {
            std::vector<std::uint8_t> cut(c.bytes.begin(), c.bytes.begin() + std::ptrdiff_t(length));
            write_file(dir / c.name, cut);
            auto result = decode_image_file(dir / c.name);
            if (result.ok()) {
                // This allows at most the last 4 bytes to be missing; e.g. a 100-byte PNG may
                // decode when cut to 96 to 99 bytes.
                const bool png_checksum = std::string(c.name) == "t.png" && length + 4 >= c.bytes.size();
                // Any GIF prefix may decode, since a cut after a whole frame is accepted; every
                // other successful decode is a failure of the test.
                EXPECT_TRUE(std::string(c.name) == "t.gif" || png_checksum) << c.name << " at " << length;
                continue;
            }
            // A failure must carry one of the two prefixes, so a raw library message or empty text
            // fails the test.
            EXPECT_TRUE(starts_with(result.error(), "Couldn't open image: ") ||
                        starts_with(result.error(), "Couldn't read GIF: "))
                << c.name << " at " << length << ": " << result.error();
        }
    }
}

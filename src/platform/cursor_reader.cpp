/*
 * Parses the cursor layouts of cursor_bytes.cpp back into frames and rejects any other field value
 * with a message naming it. read_ani_file walks the RIFF header, the 36-byte anih chunk and the
 * fram list, then hands each icon chunk's bytes to read_cur_image. read_cur_image checks the
 * directory and the bitmap header against each other before converting the pixels. u16_at and
 * u32_at read without bounds checks, so each read follows a size check that covers it.
 */
#include "platform/cursor_reader.h"

#include <string>
#include <string_view>

namespace platform {
namespace {

// Little-endian: the low byte comes first.
std::uint16_t u16_at(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

std::uint32_t u32_at(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(u16_at(b, at)) | std::uint32_t(u16_at(b, at + 2)) << 16;
}

std::string_view tag_at(std::span<const std::uint8_t> b, std::size_t at) {
    return {reinterpret_cast<const char*>(b.data() + at), 4};
}

std::string printable(std::string_view tag) {
    std::string out;
    for (char c : tag) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    return out;
}

std::string num(std::uint64_t v) { return std::to_string(v); }

}  // namespace

morlo::Result<render::Frame> read_cur_image(std::span<const std::uint8_t> b) {
    // 62 bytes is the 22-byte directory plus the 40-byte bitmap header, the least any image can
    // take.
    if (b.size() < 62) return morlo::fail("cursor image of " + num(b.size()) + " bytes is truncated");
    if (u16_at(b, 0) != 0 || u16_at(b, 2) != 2) return morlo::fail("not a cursor image");
    if (u16_at(b, 4) != 1) return morlo::fail("cursor image holds " + num(u16_at(b, 4)) + " images, not 1");
    if (b[8] != 0 || b[9] != 0) return morlo::fail("cursor directory has a colour count or reserved byte");
    const std::uint32_t image_size = u32_at(b, 14);
    const std::uint32_t offset = u32_at(b, 18);
    if (offset != 22) return morlo::fail("cursor image offset " + num(offset) + ", expected 22");
    // Because b holds at least 62 bytes, the subtraction cannot wrap. Trailing or missing bytes
    // fail here.
    if (image_size != b.size() - 22)
        return morlo::fail("cursor image size " + num(image_size) + " does not match the " + num(b.size() - 22) +
                           " bytes after the directory");

    if (u32_at(b, 22) != 40) return morlo::fail("cursor bitmap header is not 40 bytes");
    const std::uint32_t w = u32_at(b, 26);
    const std::uint32_t h2 = u32_at(b, 30);
    // The height field counts the colour picture and the mask, so it is twice the picture height,
    // must be even, and is at most 2 × 256.
    if (w < 1 || w > 256 || h2 < 2 || h2 > 512 || h2 % 2 != 0)
        return morlo::fail("cursor bitmap of " + num(w) + " by " + num(h2) + " is not 1 to 256 pixels a side");
    const std::uint32_t h = h2 / 2;
    // A side of 256 is stored as 0 in the one-byte directory fields, the same way the writer
    // stores it.
    if (b[6] != (w < 256 ? w : 0) || b[7] != (h < 256 ? h : 0))
        return morlo::fail("cursor directory size " + num(b[6]) + "x" + num(b[7]) + " does not match the bitmap " +
                           num(w) + "x" + num(h));
    if (u16_at(b, 34) != 1 || u16_at(b, 36) != 32)
        return morlo::fail("cursor bitmap is not one plane of 32 bits per pixel");
    if (u32_at(b, 38) != 0) return morlo::fail("cursor bitmap is compressed");

    // Mask rows are padded to 32 bits. For example, w 33 gives 2 × 4 = 8 bytes a row. The mask's
    // content is never read.
    const std::uint64_t mask = std::uint64_t((w + 31) / 32) * 4 * h;
    // Example: 32 × 32 gives 40 + 4096 + 128 = 4264. Together with the check against b.size()
    // above, this keeps the pixel loop inside b.
    const std::uint64_t expected = 40 + std::uint64_t(4) * w * h + mask;
    if (image_size != expected)
        return morlo::fail("cursor image size " + num(image_size) + ", expected " + num(expected) + " for " + num(w) +
                           "x" + num(h));

    render::Frame f;
    f.width = w;
    f.height = h;
    f.hot_x = u16_at(b, 10);
    f.hot_y = u16_at(b, 12);
    if (f.hot_x >= w || f.hot_y >= h)
        return morlo::fail("cursor hotspot " + num(f.hot_x) + "," + num(f.hot_y) + " lies outside the picture");
    f.rgba.resize(std::size_t(w) * h * 4);
    // Rows are stored bottom row first, pixels as b, g, r, a.
    const std::uint8_t* p = b.data() + 62;
    // y counts down from h − 1 while p moves forward, so the first stored row lands at the bottom.
    // Bytes 0 and 2 swap to turn b, g, r, a into r, g, b, a.
    for (std::uint32_t y = h; y-- > 0;) {
        std::uint8_t* q = f.rgba.data() + std::size_t(y) * w * 4;
        for (std::uint32_t x = 0; x < w; ++x, p += 4, q += 4) {
            q[0] = p[2];
            q[1] = p[1];
            q[2] = p[0];
            q[3] = p[3];
        }
    }
    return f;
}

morlo::Result<AniCursor> read_ani_file(std::span<const std::uint8_t> b) {
    // Twelve bytes cover the RIFF tag, its size and the form type.
    if (b.size() < 12 || tag_at(b, 0) != "RIFF") return morlo::fail("not a RIFF file");
    const std::uint32_t riff_size = u32_at(b, 4);
    // The RIFF size counts everything after its own field, which is the file length minus 8.
    if (riff_size != b.size() - 8)
        return morlo::fail("RIFF size " + num(riff_size) + " does not match the " + num(b.size() - 8) +
                           " bytes after it");
    if (tag_at(b, 8) != "ACON") return morlo::fail("not an animated cursor (form type is not ACON)");

    // The header chunk comes first and holds exactly nine 32-bit values.
    if (b.size() < 56 || tag_at(b, 12) != "anih" || u32_at(b, 16) != 36 || u32_at(b, 20) != 36)
        return morlo::fail("animated cursor does not start with a 36-byte anih header");
    const std::uint32_t frames = u32_at(b, 24);
    const std::uint32_t steps = u32_at(b, 28);
    AniCursor ani;
    // Offsets within the header: 24 frames, 28 steps, 32–44 the four zero fields, 48 the rate, 52
    // the flags.
    ani.rate = u32_at(b, 48);
    const std::uint32_t flags = u32_at(b, 52);
    if (flags != 1)
        return morlo::fail("animated cursor flags " + num(flags) + ", expected 1 (icon frames, no sequence)");
    if (ani.rate == 0) return morlo::fail("animated cursor rate is 0");

    // Then the frame list, reaching exactly to the end of the file.
    if (b.size() < 68 || tag_at(b, 56) != "LIST" || tag_at(b, 64) != "fram")
        return morlo::fail("animated cursor has no frame list after its header");
    // The list size counts from the "fram" tag at 64 to the file's end, so the list must be the
    // last chunk.
    const std::uint32_t list_size = u32_at(b, 60);
    if (list_size != b.size() - 64)
        return morlo::fail("frame list size " + num(list_size) + " does not match the " + num(b.size() - 64) +
                           " bytes after it");

    std::size_t at = 68;
    while (at < b.size()) {
        const std::string index = num(ani.frames.size());
        // Fewer than 8 bytes cannot hold a chunk's tag and size.
        if (b.size() - at < 8) return morlo::fail("frame list ends inside the header of chunk " + index);
        if (tag_at(b, at) != "icon")
            return morlo::fail("unexpected chunk \"" + printable(tag_at(b, at)) + "\" in the frame list");
        const std::uint32_t size = u32_at(b, at + 4);
        // Chunk data is padded to an even length, and the pad is not counted in size. Example:
        // size 4265 gives padded 4266.
        const std::size_t padded = std::size_t(size) + size % 2;
        if (b.size() - at - 8 < padded)
            return morlo::fail("icon " + index + " of " + num(size) + " bytes runs past the end of the file");
        // Only the unpadded size is passed, because a pad byte would fail read_cur_image's size
        // check.
        auto frame = read_cur_image(b.subspan(at + 8, size));
        if (!frame) return morlo::fail("icon " + index + ": " + frame.error());
        ani.frames.push_back(std::move(*frame));
        at += 8 + padded;
    }
    // Both anih counts must equal the number of icons actually read, and an empty list is rejected
    // even if its counts are 0.
    if (ani.frames.empty() || frames != ani.frames.size() || steps != ani.frames.size())
        return morlo::fail("frame count " + num(frames) + " and step count " + num(steps) + " do not match the " +
                           num(ani.frames.size()) + " icons");
    return ani;
}

}  // namespace platform

/*
 * Feeds platform::read_ani_file a good two-frame animated cursor, each time with one field
 * damaged, and expects a refusal whose message names that field. fix_sizes resets the RIFF and
 * LIST sizes after bytes are added or cut at the end, so only the intended fault is left to find.
 * The still-cursor reader is checked the same way for its own length checks.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/cursor_bytes.h"
#include "platform/cursor_reader.h"
#include "support/cursor_fixtures.h"

using namespace test_support;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Two 5 × 3 frames: each icon chunk is 134 bytes; the first icon's cursor
// bytes start at offset 76.
Bytes two_frame_file() { return platform::ani_file_bytes(animation(2, 5, 3, 100)); }

// 76 is 64 for the RIFF, ACON, anih and LIST headers, then 4 for fram, 4 for the icon tag and 4
// for its size. Each 5 × 3 icon is 22 + 40 + 60 colour bytes + 3 mask rows of 4, which is 134
// bytes.
constexpr std::size_t icon0 = 76;

// The RIFF size at 4 counts everything after the first 8 bytes. The LIST size at 60 counts
// everything from 64 on, which runs to the file's end as the LIST comes last.
void fix_sizes(Bytes& b) {
    put_u32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
    put_u32(b, 60, static_cast<std::uint32_t>(b.size() - 64));
}

struct Malformed {
    const char* what;
    std::function<void(Bytes&)> damage;
    const char* message;  // a part of the reader's error
};

}  // namespace

// The good file is 76 + 134 + 8 + 134 = 352 bytes, so its RIFF size is 344, and dropping one byte
// leaves 343. In the anih chunk, 16 is its size, 20 the header's own size field, 24 and 28 the
// frame and step counts, 48 the rate and 52 the flags. icon0 + 2, + 4, + 6 and + 10 are the type,
// image count, width byte and hotspot x. icon0 + 30, + 36 and + 38 are the bitmap height, bit
// count and compression.
TEST(CursorReader, RejectsEveryMalformedAnimatedCursor) {
    const Malformed cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }, "not a RIFF file"},
        {"truncated", [](Bytes& b) { b.pop_back(); }, "RIFF size 344 does not match the 343 bytes"},
        {"riff size", [](Bytes& b) { put_u32(b, 4, 700); }, "RIFF size 700"},
        {"form type", [](Bytes& b) { b[11] = 'X'; }, "form type is not ACON"},
        {"header size", [](Bytes& b) { put_u32(b, 16, 32); }, "36-byte anih"},
        {"header field", [](Bytes& b) { put_u32(b, 20, 40); }, "36-byte anih"},
        {"frame count", [](Bytes& b) { put_u32(b, 24, 3); }, "frame count 3 and step count 2 do not match the 2 icons"},
        {"step count", [](Bytes& b) { put_u32(b, 28, 1); }, "frame count 2 and step count 1"},
        {"rate", [](Bytes& b) { put_u32(b, 48, 0); }, "rate is 0"},
        {"sequence flag", [](Bytes& b) { put_u32(b, 52, 3); }, "flags 3"},
        {"list size", [](Bytes& b) { put_u32(b, 60, 100); }, "frame list size 100"},
        {"list type", [](Bytes& b) { b[64] = 'F'; }, "no frame list"},
        {"chunk tag", [](Bytes& b) { b[icon0 - 8] = 'I'; }, "unexpected chunk \"Icon\""},
        {"icon size", [](Bytes& b) { put_u32(b, icon0 - 4, 132); }, "icon 0: cursor image size 112"},
        {"icon past end", [](Bytes& b) { put_u32(b, icon0 - 4, 1000); }, "runs past the end"},
        {"image count", [](Bytes& b) { b[icon0 + 4] = 2; }, "icon 0: cursor image holds 2 images"},
        {"icon type", [](Bytes& b) { b[icon0 + 2] = 1; }, "icon 0: not a cursor image"},
        {"width byte", [](Bytes& b) { b[icon0 + 6] = 6; }, "directory size 6x3 does not match the bitmap 5x3"},
        {"hotspot", [](Bytes& b) { b[icon0 + 10] = 5; }, "hotspot 5,1 lies outside"},
        {"bit depth", [](Bytes& b) { b[icon0 + 36] = 24; }, "32 bits per pixel"},
        {"compression", [](Bytes& b) { b[icon0 + 38] = 3; }, "compressed"},
        {"bitmap height", [](Bytes& b) { put_u32(b, icon0 + 30, 3); }, "is not 1 to 256 pixels a side"},
        {"second icon", [](Bytes& b) { b[icon0 + 134 + 8 + 18] = 23; }, "icon 1: cursor image offset 23"},
        {"extra chunk",
         [](Bytes& b) {
             // An empty chunk of size 0 is added inside the LIST. With the sizes fixed, only its
             // tag is wrong.
             const char junk[] = "junk\0\0\0\0";
             b.insert(b.end(), junk, junk + 8);
             fix_sizes(b);
         },
         "unexpected chunk \"junk\""},
        {"half a chunk header",
         [](Bytes& b) {
             // A bare 4-byte tag with no size: the third chunk of the list, counted from 0, is cut
             // short.
             b.insert(b.end(), {'i', 'c', 'o', 'n'});
             fix_sizes(b);
         },
         "ends inside the header of chunk 2"},
        {"no icons",
         [](Bytes& b) {
             // 68 keeps everything up to and including fram, leaving a list with no icons while
             // the header still claims 2.
             b.resize(68);
             fix_sizes(b);
         },
         "do not match the 0 icons"},
    };
    const Bytes good = two_frame_file();
    ASSERT_TRUE(platform::read_ani_file(good));
    for (const auto& c : cases) {
        // Each case damages a fresh copy, so faults never combine.
        Bytes b = good;
        c.damage(b);
        auto ani = platform::read_ani_file(b);
        ASSERT_FALSE(ani) << c.what;
        EXPECT_NE(ani.error().find(c.message), std::string::npos) << c.what << ": " << ani.error();
    }
}

TEST(CursorReader, StillCursorChecksItsOwnSizes) {
    Bytes b = platform::cur_image_bytes(patterned_frame(4, 4, 1, 2));
    ASSERT_TRUE(platform::read_cur_image(b));
    Bytes shorter(b.begin(), b.end() - 1);
    EXPECT_FALSE(platform::read_cur_image(shorter));
    // 30 bytes fall short of the 22-byte directory plus the 40-byte bitmap header.
    Bytes tiny(b.begin(), b.begin() + 30);
    EXPECT_EQ(platform::read_cur_image(tiny).error(), "cursor image of 30 bytes is truncated");
}

// The pixel-art record: constructors, validity, the hex frame encoding and
// the JSON form.

#include <gtest/gtest.h>

#include <string>

#include "config/pixel_art.h"

namespace {

using config::PixelArt;
using config::PixelFrame;

// new_art gives an id of 'c' followed by digits, the default name, hotspot 0,0, 100 ms per frame,
// no smoothing and one zeroed frame of w × h pixels.
TEST(PixelArt, NewMakesABlankPicture) {
    PixelArt art = PixelArt::new_art(14, 20);
    ASSERT_GE(art.id.size(), 2u);
    EXPECT_EQ(art.id[0], 'c');
    EXPECT_EQ(art.id.find_first_not_of("0123456789", 1), std::string::npos);
    EXPECT_EQ(art.name, "My cursor");
    EXPECT_EQ(art.w, 14u);
    EXPECT_EQ(art.h, 20u);
    EXPECT_EQ(art.hotspot, (std::array<std::uint32_t, 2>{0, 0}));
    EXPECT_EQ(art.frame_ms, 100u);
    EXPECT_FALSE(art.smooth);
    ASSERT_EQ(art.frames.size(), 1u);
    EXPECT_EQ(art.frames[0], PixelFrame(14 * 20, 0));
    EXPECT_TRUE(art.is_valid());

    // new_drawing takes one side length, so 256 gives 256 × 256 = 65536 pixels, and it turns
    // smoothing on.
    PixelArt drawing = PixelArt::new_drawing(256);
    EXPECT_EQ(drawing.name, "My drawing");
    EXPECT_TRUE(drawing.smooth);
    EXPECT_EQ(drawing.frames[0].size(), 65536u);
    EXPECT_TRUE(drawing.is_valid());
}

// Valid needs w and h from 1 to 256, at least one frame, and every frame exactly w × h pixels. The
// hotspot is not checked, so 500,500 on a 16 × 16 picture is still valid.
TEST(PixelArt, ValidityNeedsSizeAndMatchingFrames) {
    struct Case {
        std::uint32_t w, h;
        std::vector<std::size_t> frame_sizes;
        bool valid;
    };
    const Case cases[] = {
        {1, 1, {1}, true},
        {256, 256, {65536}, true},
        {16, 16, {256, 256}, true},
        {0, 16, {0}, false},
        {257, 1, {257}, false},
        {16, 16, {}, false},
        {16, 16, {256, 255}, false},
        {16, 16, {0}, false},
    };
    for (const auto& c : cases) {
        // The picture starts from new_art and its frames are replaced, so only the size rules
        // vary.
        PixelArt art = PixelArt::new_art(c.w, c.h);
        art.frames.clear();
        for (auto n : c.frame_sizes) art.frames.push_back(PixelFrame(n, 0));
        EXPECT_EQ(art.is_valid(), c.valid) << c.w << "x" << c.h;
    }
    PixelArt far_hotspot = PixelArt::new_art(16, 16);
    far_hotspot.hotspot = {500, 500};
    EXPECT_TRUE(far_hotspot.is_valid());
}

// Each two hex digits make one byte, and each four bytes make one pixel with the first byte
// lowest. So "0102030405060708" gives 0x04030201 and 0x08070605. Upper case is accepted, and an
// incomplete last pixel is dropped. A chunk may begin with "+", but "-", "+" alone and "++" are
// refused.
TEST(PixelArt, FrameHexDecodesByteChunks) {
    struct Case {
        const char* text;
        PixelFrame pixels;
    };
    const Case cases[] = {
        {"ff0000ff", {0xff0000ffu}},
        {"FF0000FF", {0xff0000ffu}},
        {"ff0000ff0", {0xff0000ffu}},     // the odd last byte is dropped with its pixel
        {"ff0000f", {0x0f0000ffu}},       // a lone last digit is a byte of its own
        {"+fff0000", {0x0000ff0fu}},      // "+f" is 15
        {"0102030405060708", {0x04030201u, 0x08070605u}},
        {"", {}},
    };
    for (const auto& c : cases) {
        auto frame = config::frame_from_hex(c.text);
        ASSERT_TRUE(frame.ok()) << c.text;
        EXPECT_EQ(*frame, c.pixels) << c.text;
    }
    // Non-hex digits, a minus sign, a lone "+" and non-ASCII bytes all fail with the same message.
    for (const char* bad : {"gg000000", "-1000000", "ff+", "ff0000f\xC3\xA9", "++"}) {
        auto frame = config::frame_from_hex(bad);
        ASSERT_FALSE(frame.ok()) << bad;
        EXPECT_EQ(frame.error(), "invalid digit found in string");
    }
    // Writing uses lower case and the same byte order as reading, and an empty frame becomes an
    // empty string.
    EXPECT_EQ(config::frames_to_hex({{0xff0000ffu, 0x0a0b0c0du}, {}}),
              (std::vector<std::string>{"ff0000ff0d0c0b0a", ""}));
}

// A 2 × 1 picture with two frames of two pixels each, so it is valid, with a fixed id so its text
// is predictable.
PixelArt sample() {
    PixelArt art = PixelArt::new_art(2, 1);
    art.id = "c1";
    art.hotspot = {1, 0};
    art.frames = {{0xff0000ffu, 0u}, {1u, 2u}};
    return art;
}

// Fields are written in the order id, name, w, h, hotspot, frame_ms, smooth, frames. The pretty
// layout puts each array element on its own line.
TEST(PixelArt, CompactAndPrettyLayouts) {
    EXPECT_EQ(sample().serialize_compact(),
              R"({"id":"c1","name":"My cursor","w":2,"h":1,"hotspot":[1,0],"frame_ms":100,"smooth":false,)"
              R"("frames":["ff0000ff00000000","0100000002000000"]})");
    EXPECT_EQ(sample().serialize_pretty(), R"({
  "id": "c1",
  "name": "My cursor",
  "w": 2,
  "h": 1,
  "hotspot": [
    1,
    0
  ],
  "frame_ms": 100,
  "smooth": false,
  "frames": [
    "ff0000ff00000000",
    "0100000002000000"
  ]
})");
    // Both layouts must read back to a picture equal to the sample.
    for (const auto& text : {sample().serialize_compact(), sample().serialize_pretty()}) {
        auto back = config::pixel_art_from_json(text);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(*back, sample());
    }
}

TEST(PixelArt, ReadingFillsLeftOutFieldsFromANewPicture) {
    // Left-out fields come from a new picture, including its one 256-pixel frame, which does not
    // follow the w and h read here.
    auto a = config::pixel_art_from_json(R"({"w":32,"h":32})");
    ASSERT_TRUE(a.ok()) << a.error();
    EXPECT_EQ(a->name, "My cursor");
    EXPECT_EQ(a->frame_ms, 100u);
    ASSERT_EQ(a->frames.size(), 1u);
    EXPECT_EQ(a->frames[0].size(), 256u);  // 16 × 16, so the picture is invalid
    EXPECT_FALSE(a->is_valid());

    auto b = config::pixel_art_from_json(R"({"w":32,"h":32})");
    ASSERT_TRUE(b.ok());
    EXPECT_NE(a->id, b->id);  // every read makes its own id

    // The array form gives the fields by position, in the same order the writer uses.
    auto arr = config::pixel_art_from_json(R"(["x","Arr",1,1,[0,0],0,true,["00000000"]])");
    ASSERT_TRUE(arr.ok()) << arr.error();
    EXPECT_EQ(arr->id, "x");
    EXPECT_EQ(arr->frame_ms, 0u);
    EXPECT_TRUE(arr->smooth);
    EXPECT_TRUE(arr->is_valid());

    // An empty frame list and a zero width both read without error and are caught only by
    // is_valid.
    auto empty = config::pixel_art_from_json(R"({"frames":[]})");
    ASSERT_TRUE(empty.ok());
    EXPECT_FALSE(empty->is_valid());

    auto zero = config::pixel_art_from_json(R"({"w":0})");
    ASSERT_TRUE(zero.ok());
    EXPECT_FALSE(zero->is_valid());
}

// Each type or value error is reported at the last byte of the offending value. A one-element
// hotspot fails its length at the closing bracket, while a third element is trailing characters. A
// bad frame is caught as soon as its string is read, before w is seen. A ninth array element and a
// second top-level value are trailing characters.
TEST(PixelArt, ReadingFailsWithTheExactMessage) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"({"frame_ms":16.0})", "invalid type: floating point `16.0`, expected u32 at line 1 column 16"},
        {R"({"w":-1})", "invalid value: integer `-1`, expected u32 at line 1 column 7"},
        {R"({"w":4294967296})", "invalid value: integer `4294967296`, expected u32 at line 1 column 15"},
        {R"({"name":null})", "invalid type: null, expected a string at line 1 column 12"},
        {R"({"smooth":0})", "invalid type: integer `0`, expected a boolean at line 1 column 11"},
        {R"({"hotspot":[1]})", "invalid length 1, expected an array of length 2 at line 1 column 14"},
        {R"({"hotspot":[1,2,3]})", "trailing characters at line 1 column 17"},
        {R"({"frames":"ff"})", "invalid type: string \"ff\", expected a sequence at line 1 column 14"},
        {R"({"frames":[1]})", "invalid type: integer `1`, expected a string at line 1 column 12"},
        {R"({"frames":["00","+"]})", "invalid digit found in string at line 1 column 21"},
        {R"({"frames":["gg"],"w":1})", "invalid digit found in string at line 1 column 16"},
        {R"({"id":"a","id":"a"})", "duplicate field `id` at line 1 column 14"},
        {R"(["a","b",1,1,[0,0],1,false,[],9])", "trailing characters at line 1 column 31"},
        {R"({} {})", "trailing characters at line 1 column 4"},
        {"7", "invalid type: integer `7`, expected struct PixelArt at line 1 column 1"},
    };
    for (const auto& c : cases) {
        auto r = config::pixel_art_from_json(c.text);
        ASSERT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.error(), c.message) << c.text;
    }
}

}  // namespace

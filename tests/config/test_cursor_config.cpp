// The design record: its JSON form, its reading rules and design equality.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "config/cursor_config.h"
#include "config/text_encoding.h"

namespace {

using config::Anim;
using config::CursorConfig;
using config::Rgba;
using config::Shape;

// The default design exactly as the writer lays it out: two-space indent, one array element per
// line, keys in field order, whole floats kept with ".0", colours as integers and each unset
// optional field as null. Two tests compare against this text, so a change to any default or to
// the layout must change it too.
const char* const default_design_text = R"({
  "shape": "Arrow",
  "size": 24.0,
  "rotation": 0.0,
  "fill": [
    255,
    255,
    255,
    255
  ],
  "gradient": false,
  "fill2": [
    200,
    200,
    200,
    255
  ],
  "outline": [
    0,
    0,
    0,
    255
  ],
  "outline_width": 1.5,
  "thickness": 0.18,
  "shadow": true,
  "shadow_opacity": 0.35,
  "glow": false,
  "glow_color": [
    0,
    240,
    255,
    255
  ],
  "glow_size": 10.0,
  "anim": null,
  "motion": null,
  "anim_speed": 1.0,
  "anim_hue": 0.0,
  "art": null,
  "image_path": null,
  "image_hotspot": [
    0.0,
    0.0
  ],
  "image_cutout": false
})";

// Moves every field off its default using edge values: a negative rotation and hue, zero speed, an
// all-zero colour, 1e-7 and 3e38 as tiny and huge floats, and an art name holding a tab, quotes
// and a two-byte UTF-8 character. Together these exercise each number form and each kind of
// escaping.
CursorConfig full_design() {
    CursorConfig c;
    c.shape = Shape::Image;
    c.size = 31.5f;
    c.rotation = -12.25f;
    c.fill = {1, 2, 3, 4};
    c.gradient = true;
    c.fill2 = {250, 251, 252, 253};
    c.outline = {9, 8, 7, 6};
    c.outline_width = 0.1f;
    c.thickness = 1e-7f;
    c.shadow = false;
    c.shadow_opacity = 7.0f;
    c.glow = true;
    c.glow_color = {0, 0, 0, 0};
    c.glow_size = 3e38f;
    c.anim = Anim::Rocket;
    c.motion = Motion::of_fx(Fx{FxForm::Paw, FxFill::Pixel, FxAura::Vortex, FxEmblem::Bolt, FxEdge::Marching,
                                FxTint::Ivory});
    c.anim_speed = 0.0f;
    c.anim_hue = -180.0f;
    config::PixelArt art = config::PixelArt::new_art(2, 1);
    // In the written text each pixel's bytes come low byte first, so 0x80402010 appears as
    // "10204080", while 0xff0000ff and 0xffffffff read the same either way.
    art.frames = {{0xff0000ffu, 0x00000000u}, {0x80402010u, 0xffffffffu}};
    art.name = "Tab\there \"quoted\" \xC3\xA9";
    c.art = art;
    // This path is built from a narrow string; the tests that compare exact text swap in
    // written_path() instead.
    c.image_path = std::filesystem::path("/images/caf\xC3\xA9 \"1\".png");
    c.image_hotspot = {0.25f, 1.5f};
    c.image_cutout = true;
    return c;
}

TEST(CursorConfig, DefaultDesignIsWrittenPrettyInTableOrder) {
    auto text = config::cursor_to_json(CursorConfig{});
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(*text, default_design_text);
}

// The sample's path made from UTF-8, as the program makes paths: the same
// path on every system, where a path from a narrow string is not.
std::filesystem::path written_path() { return config::path_from_utf8("/images/caf\xC3\xA9 \"1\".png"); }

TEST(CursorConfig, EveryFieldIsWrittenInItsOwnForm) {
    CursorConfig design = full_design();
    // Art made by new_art carries an id the test cannot predict, so the id is pinned here to make
    // the expected text exact.
    design.art->id = "c7";
    design.image_path = written_path();
    // The expected text shows the writer's number forms: 0.1f comes out as 0.1 rather than a
    // longer expansion, while 1e-7 and 3e38 keep exponent form. The tab in the name becomes an
    // escape, but é stays raw, and motion is written as an object keyed by its variant name.
    auto text = config::cursor_to_json(design);
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(*text, R"({
  "shape": "Image",
  "size": 31.5,
  "rotation": -12.25,
  "fill": [
    1,
    2,
    3,
    4
  ],
  "gradient": true,
  "fill2": [
    250,
    251,
    252,
    253
  ],
  "outline": [
    9,
    8,
    7,
    6
  ],
  "outline_width": 0.1,
  "thickness": 1e-7,
  "shadow": false,
  "shadow_opacity": 7.0,
  "glow": true,
  "glow_color": [
    0,
    0,
    0,
    0
  ],
  "glow_size": 3e38,
  "anim": "Rocket",
  "motion": {
    "Fx": {
      "form": "Paw",
      "fill": "Pixel",
      "aura": "Vortex",
      "emblem": "Bolt",
      "edge": "Marching",
      "tint": "Ivory"
    }
  },
  "anim_speed": 0.0,
  "anim_hue": -180.0,
  "art": {
    "id": "c7",
    "name": "Tab\there \"quoted\" é",
    "w": 2,
    "h": 1,
    "hotspot": [
      0,
      0
    ],
    "frame_ms": 100,
    "smooth": false,
    "frames": [
      "ff0000ff00000000",
      "10204080ffffffff"
    ]
  },
  "image_path": "/images/café \"1\".png",
  "image_hotspot": [
    0.25,
    1.5
  ],
  "image_cutout": true
})");
}

TEST(CursorConfig, TheArrayFormTakesTheFieldsInTableOrder) {
    CursorConfig want = full_design();
    want.art->id = "c7";
    want.image_path = written_path();
    // The same design written as a bare array of 22 values, in the order the object form lists its
    // keys. The Fx payload and the art are arrays too, each in its own field order.
    const std::string text =
        R"(["Image",31.5,-12.25,[1,2,3,4],true,[250,251,252,253],[9,8,7,6],0.1,1e-7,false,7.0,true,[0,0,0,0],)"
        R"(3e38,"Rocket",{"Fx":["Paw","Pixel","Vortex","Bolt","Marching","Ivory"]},0.0,-180.0,)"
        R"(["c7","Tab\there \"quoted\" é",2,1,[0,0],100,false,["ff0000ff00000000","10204080ffffffff"]],)"
        R"("/images/café \"1\".png",[0.25,1.5],true])";
    auto got = config::cursor_from_json(text);
    ASSERT_TRUE(got.ok()) << got.error();
    EXPECT_EQ(*got, want);
}

TEST(CursorConfig, WrittenDesignsReadBackEqual) {
    std::vector<CursorConfig> designs{CursorConfig{}, full_design()};
    // Adds one design per motion kind, so every kind is written and read back. The design for kind
    // 1 carries a Sig motion with payload 65 instead, so that form round-trips as well.
    for (int k = 0; k < motion::kind_count; ++k) {
        CursorConfig c;
        c.motion = Motion::effect(static_cast<MotionKind>(k));
        if (k == 1) c.motion = Motion::of_sig(65);
        designs.push_back(c);
    }
    for (const auto& design : designs) {
        auto text = config::cursor_to_json(design);
        ASSERT_TRUE(text.ok()) << text.error();
        auto back = config::cursor_from_json(*text);
        ASSERT_TRUE(back.ok()) << back.error() << "\n" << *text;
        EXPECT_EQ(*back, design) << *text;
    }
}

// Each infinite or NaN float, hotspot components included, is written as its field's default. That
// is why the whole text equals the default design's: size becomes 24.0, rotation 0.0, glow_size
// 10.0, and so on.
TEST(CursorConfig, NonFiniteFloatsAreWrittenAsTheFieldDefault) {
    CursorConfig c;
    c.size = INFINITY;
    c.rotation = NAN;
    c.outline_width = -INFINITY;
    c.thickness = NAN;
    c.shadow_opacity = INFINITY;
    c.glow_size = NAN;
    c.anim_speed = INFINITY;
    c.anim_hue = NAN;
    c.image_hotspot = {NAN, -INFINITY};
    auto text = config::cursor_to_json(c);
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(*text, default_design_text);
}

// A path that cannot be turned into Unicode makes writing fail with that message. The bad path is
// a lone UTF-16 surrogate on Windows and the byte 0xff elsewhere, which never occurs in valid
// UTF-8.
TEST(CursorConfig, ImagePathMustBeUnicodeToBeWritten) {
    CursorConfig c;
#ifdef _WIN32
    c.image_path = std::filesystem::path(L"/images/\xd800.png");  // Windows paths are UTF-16: a lone surrogate
#else
    c.image_path = std::filesystem::path("/images/\xff.png");
#endif
    auto text = config::cursor_to_json(c);
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error(), "path contains invalid UTF-8 characters");
}

struct ReadCase {
    const char* text;
    std::function<void(CursorConfig&)> expect;  // the default design changed like this
};

TEST(CursorConfig, ReadingKeepsDefaultsForWhatIsLeftOut) {
    // Missing fields keep their defaults in both forms: an empty object or array reads as the
    // default design, and a short array fills only its leading fields. A unit variant may also be
    // written as a one-key object holding null. Unknown keys are skipped however deeply nested,
    // and key matching is case-sensitive, so "Size" is ignored while "size" sets 5. Values are not
    // range-checked, so size -4 and opacity 7 are kept.
    const ReadCase cases[] = {
        {"{}", [](CursorConfig&) {}},
        {"[]", [](CursorConfig&) {}},
        {" \t\r\n{ } \n", [](CursorConfig&) {}},
        {R"({"size":32})", [](CursorConfig& c) { c.size = 32.0f; }},
        {R"(["Dot"])", [](CursorConfig& c) { c.shape = Shape::Dot; }},
        {R"(["Dot", 10, 45])", [](CursorConfig& c) { c.shape = Shape::Dot; c.size = 10; c.rotation = 45; }},
        {R"({"shape":{"Dot":null}})", [](CursorConfig& c) { c.shape = Shape::Dot; }},
        {R"({"shape":{ "Dot" : null }})", [](CursorConfig& c) { c.shape = Shape::Dot; }},
        {R"({"anim":null})", [](CursorConfig&) {}},
        {R"({"anim":"Coin","image_hotspot":[0.5,-2]})",
         [](CursorConfig& c) { c.anim = Anim::Coin; c.image_hotspot = {0.5f, -2.0f}; }},
        {R"({"size":-4,"anim_speed":0,"shadow_opacity":7})",
         [](CursorConfig& c) { c.size = -4; c.anim_speed = 0; c.shadow_opacity = 7; }},
        {R"({"image_path":""})", [](CursorConfig& c) { c.image_path = std::filesystem::path(); }},
        {R"({"fill":[1,2,3,4],"glow":true})", [](CursorConfig& c) { c.fill = {1, 2, 3, 4}; c.glow = true; }},
        {R"({"x":{"nested":[1,{"size":99}]},"size":5,"Size":6})", [](CursorConfig& c) { c.size = 5; }},
        {R"({"motion":{"Sig":"Gold"}})", [](CursorConfig& c) { c.motion = Motion::of_sig(19); }},
        {R"({"motion":"Comet"})", [](CursorConfig& c) { c.motion = Motion::effect(MotionKind::Comet); }},
        {R"({"art":{}})",
         [](CursorConfig& c) {
             c.art = config::PixelArt::new_art(16, 16);  // its id is compared away below
         }},
    };
    // An empty image_path string reads as a present but empty path, and a bare motion name reads
    // as that effect. An empty art object reads as new_art(16, 16), apart from its id.
    for (const auto& rc : cases) {
        auto got = config::cursor_from_json(rc.text);
        ASSERT_TRUE(got.ok()) << rc.text << ": " << got.error();
        CursorConfig want;
        rc.expect(want);
        // The id copy runs only when both sides have art, so art missing on either side still
        // fails the comparison.
        if (want.art && got->art) want.art->id = got->art->id;
        EXPECT_EQ(*got, want) << rc.text;
    }
}

// Empty text stands for success, so a case that wrongly reads shows up as a mismatch against its
// expected message.
std::string design_error(std::string_view text) {
    auto r = config::cursor_from_json(text);
    return r.ok() ? "" : r.error();
}

TEST(CursorConfig, ReadingFailsWithTheExactMessage) {
    const std::string shapes =
        "one of `Arrow`, `Pointer`, `Dart`, `Dot`, `Ring`, `Target`, `Crosshair`, `Plus`, `Diamond`, "
        "`Hexagon`, `Star`, `Heart`, `Bolt`, `Image`";
    // The 22 fields plus one extra 1, so reading fails at that extra value: its column is the
    // text's length minus one, the position of the 1 just before the closing bracket.
    const std::string too_long =
        R"(["Arrow",24,0,[255,255,255,255],false,[200,200,200,255],[0,0,0,255],1.5,0.18,true,0.35,false,)"
        R"([0,240,255,255],10,null,null,1,0,null,null,[0,0],false,1])";
    struct Case {
        std::string text;
        std::string message;
    };
    // Columns count from 1 and point at the last character the reader took: the 6 of 256 is column
    // 12, and the closing bracket after 255,0,0 is column 17. Numbers are typed strictly, so 255.0
    // is no u8 and 16.0 no u32. Unlike the top-level record, an Fx motion must give all six of its
    // fields. Invalid UTF-8 is reported with no position.
    const Case cases[] = {
        {R"({"fill":[255,0,0,255.0]})", "invalid type: floating point `255.0`, expected u8 at line 1 column 22"},
        {R"({"fill":[256,0,0,255]})", "invalid value: integer `256`, expected u8 at line 1 column 12"},
        {R"({"fill":[255,0,0]})", "invalid length 3, expected an array of length 4 at line 1 column 17"},
        {R"({"fill":[255,0,0,0,0]})", "trailing characters at line 1 column 20"},
        {R"({"fill":"red"})", "invalid type: string \"red\", expected an array of length 4 at line 1 column 13"},
        {R"({"shape":"arrow"})", "unknown variant `arrow`, expected " + shapes + " at line 1 column 16"},
        {R"({"shape":{"Bad":null}})", "unknown variant `Bad`, expected " + shapes + " at line 1 column 15"},
        {R"({"shape":3})", "expected value at line 1 column 10"},
        {R"({"shape":{"Dot":1}})", "invalid type: integer `1`, expected unit at line 1 column 17"},
        {R"({"shape":{"Dot":null,"x":1}})", "expected value at line 1 column 20"},
        {R"({"shape":{"Dot":null)", "EOF while parsing an object at line 1 column 20"},
        {R"({"shape":{3:null}})", "invalid type: integer `3`, expected variant identifier at line 1 column 11"},
        {R"({"size":null})", "invalid type: null, expected f32 at line 1 column 12"},
        {R"({"size":1,"size":1})", "duplicate field `size` at line 1 column 16"},
        {R"({"size":1,"size" :1})", "duplicate field `size` at line 1 column 17"},
        {R"({"image_path":5})", "invalid type: integer `5`, expected path string at line 1 column 15"},
        {R"({"image_hotspot":[0.5]})", "invalid length 1, expected an array of length 2 at line 1 column 22"},
        {R"({"image_hotspot":[1,2,3]})", "trailing characters at line 1 column 23"},
        {R"({"image_cutout":"yes"})", "invalid type: string \"yes\", expected a boolean at line 1 column 21"},
        {too_long, "trailing characters at line 1 column " + std::to_string(too_long.size() - 1)},
        {R"(["Dot",])", "trailing comma at line 1 column 8"},
        {"5", "invalid type: integer `5`, expected struct CursorConfig at line 1 column 1"},
        {"null", "invalid type: null, expected struct CursorConfig at line 1 column 4"},
        {"\"Arrow\"", "invalid type: string \"Arrow\", expected struct CursorConfig at line 1 column 7"},
        {R"({"motion":"Fx"})", "invalid type: unit variant, expected newtype variant at line 1 column 15"},
        {R"({"motion":"Sig","size":1})", "invalid type: unit variant, expected newtype variant at line 1 column 15"},
        {R"({"motion":{"Fx":{"form":"Arrow","fill":"Ink","aura":"None","emblem":"None","edge":"Clean"}}})",
         "missing field `tint` at line 1 column 90"},
        {R"({"art":{"frame_ms":16.0}})", "invalid type: floating point `16.0`, expected u32 at line 1 column 23"},
        {R"({"art":{"frames":["gg"]}})", "invalid digit found in string at line 1 column 24"},
        {"{\"image_path\":\"\xff\"}", "stream did not contain valid UTF-8"},
    };
    for (const auto& c : cases) EXPECT_EQ(design_error(c.text), c.message) << c.text;
}

TEST(CursorConfig, FloatsCompareAsNumbers) {
    CursorConfig a, b;
    // Floats compare as numbers: 0.0 equals -0.0, a NaN field makes a design unequal even to
    // itself, and a change to a single hotspot component is enough to make two designs differ.
    a.rotation = 0.0f;
    b.rotation = -0.0f;
    EXPECT_EQ(a, b);
    a.size = NAN;
    EXPECT_FALSE(a == a);  // NaN equals nothing, itself included
    b = CursorConfig{};
    b.image_hotspot[1] = 0.5f;
    EXPECT_NE(CursorConfig{}, b);
}

TEST(CursorConfig, OptionalFieldsAndMotionsCompareByContent) {
    CursorConfig a, b;
    // Motions compare by kind and then only by the payload that kind uses. A Hellfire effect
    // holding a leftover Fx and the number 42 still equals a plain one, and an Fx motion never
    // equals a Sig one.
    a.motion = Motion::effect(MotionKind::Hellfire);
    EXPECT_NE(a, b);
    b.motion = Motion{MotionKind::Hellfire, Fx{}, 42};  // a stale payload does not count
    EXPECT_EQ(a, b);
    a.motion = Motion::of_fx(Fx{});
    b.motion = Motion::of_fx(Fx{.tint = FxTint::Ivory});
    EXPECT_NE(a, b);
    b.motion = Motion::of_sig(0);
    EXPECT_NE(a, b);
    a.motion = Motion::of_sig(0);
    EXPECT_EQ(a, b);

    a.art = config::PixelArt::new_art(4, 4);
    // Art compares by content, its id included. This assignment gives b a separate art, because
    // the later edits to b make the two differ.
    b.art = a.art;
    EXPECT_EQ(a, b);
    b.art->id += "x";
    EXPECT_NE(a, b);
    b.art = a.art;
    // Index 15 is the last pixel of a 4 by 4 frame.
    b.art->frames[0][15] = 1;
    EXPECT_NE(a, b);
}

TEST(CursorConfig, ImagePathsCompareComponentByComponent) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // Paths compare by their parts, not their text. On every system backslashes count as
    // separators and drive letters ignore case, and doubled separators, a trailing separator and
    // an inner "." are dropped. Other case differences, root against no root, a leading "./" and
    // ".." all still count, since ".." is never collapsed.
    const Case cases[] = {
        {"C:\\img\\a.png", "C:/img/a.png", true},
        {"c:\\img\\a.png", "C:\\img\\a.png", true},
        {"img//a.png", "img/a.png", true},
        {"img/a/", "img/a", true},
        {"img/./a.png", "img/a.png", true},
        {"/img/a.png", "/img/a.png", true},
        {"img/A.png", "img/a.png", false},
        {"C:\\Img\\a.png", "C:\\img\\a.png", false},
        {"/img/a.png", "img/a.png", false},
        {"./a.png", "a.png", false},
        {"img/../a.png", "a.png", false},
        {"", "", true},
        {"", ".", false},
    };
    for (const auto& c : cases) {
        CursorConfig x, y;
        x.image_path = std::filesystem::path(c.a);
        y.image_path = std::filesystem::path(c.b);
        EXPECT_EQ(x == y, c.equal) << c.a << " vs " << c.b;
    }
    CursorConfig with, without;
    with.image_path = std::filesystem::path("");
    EXPECT_NE(with, without);  // an empty path is still a path
}

TEST(CursorConfig, CloneIsDeep) {
    const CursorConfig original = full_design();
    // a is a plain copy and b is a clone. Editing b's frames and path must leave a, and so the
    // original, untouched.
    CursorConfig a = original;
    CursorConfig b = a.clone();
    b.art->frames[0][0] = 0;
    b.image_path = std::filesystem::path("/other");
    EXPECT_EQ(a.art->frames[0][0], 0xff0000ffu);
    EXPECT_EQ(a, original);
}

}  // namespace

// The pull reader: syntax messages with their positions, numbers, strings,
// skipping and the depth limit. Records serve as the entry point where a
// message depends on what was expected.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "config/cursor_config.h"
#include "config/json_reader.h"

namespace {

using config::JsonReader;

// The cursor record gives failures an expected type. From the messages, size is an f32, fill is a
// sequence of u8, gradient is a boolean and image_path is a string. Returns the message, or empty
// text on success.
std::string design_error(std::string_view text) {
    auto r = config::cursor_from_json(text);
    return r.ok() ? "" : r.error();
}

struct ErrorCase {
    const char* text;
    const char* message;
};

// Where each error lands: trailing characters at the first extra byte, EOF at the last byte read,
// and a malformed number at the first byte that cannot continue it. In {"size":01} that is the 1
// at column 10. Out of range is reported at the number's last digit. A leading byte-order mark is
// not skipped, so it fails at column 1.
TEST(JsonReader, SyntaxErrorsNameWhatAndWhere) {
    const ErrorCase cases[] = {
        {"", "EOF while parsing a value at line 1 column 0"},
        {"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
        {"{} x", "trailing characters at line 1 column 4"},
        {"{\"size\":1", "EOF while parsing an object at line 1 column 9"},
        {"{\"size\" 1}", "expected `:` at line 1 column 9"},
        {"{\"size\":1 \"rotation\":2}", "expected `,` or `}` at line 1 column 11"},
        {"{\"size\":1,}", "trailing comma at line 1 column 11"},
        {"{1:2}", "key must be a string at line 1 column 2"},
        {"{\"size\":tru}", "expected ident at line 1 column 12"},
        {"{\"size\":01}", "invalid number at line 1 column 10"},
        {"{\"size\":-}", "invalid number at line 1 column 10"},
        {"{\"size\":1.}", "invalid number at line 1 column 11"},
        {"{\"size\":1e}", "invalid number at line 1 column 11"},
        {"{\"size\":1e400}", "number out of range at line 1 column 13"},
        {"{\"size\":-1e400}", "number out of range at line 1 column 14"},
        {"{\"fill\":[1,2", "EOF while parsing a list at line 1 column 12"},
        {"{\"fill\":[1 2]}", "expected `,` or `]` at line 1 column 12"},
        {"{\"fill\":[1,]}", "trailing comma at line 1 column 12"},
        {"{\"image_path\":\"abc", "EOF while parsing a string at line 1 column 18"},
        {"{\"image_path\":\"\\x\"}", "invalid escape at line 1 column 17"},
        {"{\"image_path\":\"\\u12", "EOF while parsing a string at line 1 column 19"},
        {"{\"image_path\":\"\\udc00\"}", "lone leading surrogate in hex escape at line 1 column 21"},
        {"{\"image_path\":\"\\ud83dx\"}", "unexpected end of hex escape at line 1 column 22"},
        {"{\"image_path\":\"a\x01\"}", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 17"},
        // Values of unknown keys are checked as strictly as any other.
        {"{\"x\":[1 2]}", "expected `,` or `]` at line 1 column 9"},
        {"{\"x\":{\"a\" 1}}", "expected `:` at line 1 column 11"},
        {"{\"x\":[[[", "EOF while parsing a list at line 1 column 8"},
        {"{\"x\":nul}", "expected ident at line 1 column 9"},
        // Lines count from 1, columns are bytes read on the line.
        {"{\n  \"size\": null\n}", "invalid type: null, expected f32 at line 2 column 14"},
        {"{\n\n\"size\":\n\"big\"}", "invalid type: string \"big\", expected f32 at line 4 column 5"},
    };
    for (const auto& c : cases) EXPECT_EQ(design_error(c.text), c.message) << c.text;
}

// Numbers go straight to the nearest f32. Beyond the float range a number becomes infinity rather
// than an error; only values past the double range, such as 1e400 above, fail. Underflow gives
// zero, and integers past 64 bits still parse. The last row lies just above the halfway point
// 1.000000059604644775390625 between 1.0f and the next float, so its trailing digits decide the
// upward rounding.
TEST(JsonReader, NumbersBecomeTheNearestFloat) {
    struct Case {
        const char* text;
        float size;
    };
    const Case cases[] = {
        {"30", 30.0f},
        {"30.0", 30.0f},
        {"3e1", 30.0f},
        {"-2.5E+0", -2.5f},
        {"0.18", 0.18f},
        {"1e39", INFINITY},             // beyond the 32-bit range
        {"-1e39", -INFINITY},
        {"1e-400", 0.0f},               // below the 64-bit range
        {"18446744073709551616", 18446744073709551616.0f},  // past 64-bit integers
        {"7.038531e-26", 7.038531e-26f},  // rounding through a double would miss it
        {"1.00000005960464477539062500001", 1.0000001f},
    };
    for (const auto& c : cases) {
        // Each number is wrapped as the size field of a record.
        std::string text = std::string("{\"size\":") + c.text + "}";
        auto design = config::cursor_from_json(text);
        ASSERT_TRUE(design.ok()) << text << ": " << design.error();
        EXPECT_EQ(design->size, c.size) << text;
    }
    // EXPECT_EQ cannot tell -0 from 0, so the sign bit is checked on its own.
    auto negative_zero = config::cursor_from_json("{\"size\":-0}");
    ASSERT_TRUE(negative_zero.ok());
    EXPECT_TRUE(std::signbit(negative_zero->size));
}

// The found value is named in the message. Non-integers and -0 are floating point, printed with
// ".0" or in exponent form (1e2 as 100.0, -0 as -0.0). A negative integer is an invalid value, not
// an invalid type. An integer below the 64-bit range is shown as the float -9.223372036854776e18.
// Strings are re-escaped in the message.
TEST(JsonReader, FoundValuesAreNamedInMessages) {
    const ErrorCase cases[] = {
        {"{\"fill\":[255,0,0,255.0]}", "invalid type: floating point `255.0`, expected u8 at line 1 column 22"},
        {"{\"fill\":[1e2,0,0,0]}", "invalid type: floating point `100.0`, expected u8 at line 1 column 12"},
        {"{\"fill\":[-0,0,0,0]}", "invalid type: floating point `-0.0`, expected u8 at line 1 column 11"},
        {"{\"fill\":[-1,0,0,0]}", "invalid value: integer `-1`, expected u8 at line 1 column 11"},
        {"{\"fill\":[-9223372036854775809,0,0,0]}",
         "invalid type: floating point `-9.223372036854776e18`, expected u8 at line 1 column 29"},
        {"{\"fill\":[1.5e-7,0,0,0]}", "invalid type: floating point `1.5e-7`, expected u8 at line 1 column 15"},
        {"{\"fill\":[0.0001,0,0,0]}", "invalid type: floating point `0.0001`, expected u8 at line 1 column 15"},
        {"{\"gradient\":1}", "invalid type: integer `1`, expected a boolean at line 1 column 13"},
        {"{\"gradient\":null}", "invalid type: null, expected a boolean at line 1 column 16"},
        {"{\"size\":true}", "invalid type: boolean `true`, expected f32 at line 1 column 12"},
        {"{\"size\":[1]}", "invalid type: sequence, expected f32 at line 1 column 8"},
        {"{\"size\":{}}", "invalid type: map, expected f32 at line 1 column 8"},
        {"{\"size\":\"a\\\"\\n\"}", "invalid type: string \"a\\\"\\n\", expected f32 at line 1 column 15"},
        {"{\"size\":]}", "expected value at line 1 column 9"},
    };
    for (const auto& c : cases) EXPECT_EQ(design_error(c.text), c.message) << c.text;
}

TEST(JsonReader, StringsDecodeEscapes) {
    auto design = config::cursor_from_json(
        R"({"image_path":"a\"b\\c\/d\b\f\n\r\t\u00e9\ud83d\ude00"})");
    ASSERT_TRUE(design.ok()) << design.error();
    // image_path is read as a path; its UTF-8 form is copied byte for byte into a std::string for
    // comparison.
    const std::u8string text = design->image_path->u8string();
    EXPECT_EQ(std::string(text.begin(), text.end()), "a\"b\\c/d\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80");
}

// Unknown keys x, y and z hold a million nested arrays, 100,000 nested objects and a mixed array,
// with "}" inside a string. The known key size comes after them. The read must succeed and still
// find size, so skipping must not count toward the 127-level limit or stop at the bracket inside a
// string.
TEST(JsonReader, UnknownValuesOfAnyDepthAreSkippedWithoutRecursion) {
    const int depth = 1'000'000;
    std::string objects;
    for (int i = 0; i < 100'000; ++i) objects += "{\"k\":";
    objects += "null" + std::string(100'000, '}');
    std::string text = "{\"x\":" + std::string(depth, '[') + std::string(depth, ']') + ",\"y\":" + objects +
                       ",\"z\":[1,{\"a\":[true,false,null,-1.5e3,\"}\"]}],\"size\":5}";
    auto design = config::cursor_from_json(text);
    ASSERT_TRUE(design.ok()) << design.error();
    EXPECT_EQ(design->size, 5.0f);
}

// Arrays read as values, nested as deep as a reader allows.
bool read_nested(JsonReader& r) {
    // Each level opens one sequence and reads at most one element, recursing into it, so n opening
    // brackets lead to n nested read_seq calls.
    return r.read_seq("a sequence", [&](JsonReader::Seq& seq) {
        bool has = false;
        if (!seq.next(has)) return false;
        // `has` false means this sequence was empty; otherwise its single element must itself be a
        // nested array.
        return !has || read_nested(r);
    });
}

// 127 levels read and end cleanly, while the 128th opening bracket fails at column 128, the byte
// that crosses the limit.
TEST(JsonReader, NestingDeeperThan127Fails) {
    std::string ok_text = std::string(127, '[') + std::string(127, ']');
    JsonReader ok(ok_text);
    EXPECT_TRUE(read_nested(ok) && ok.end()) << ok.error_text();

    std::string deep_text = std::string(128, '[') + std::string(128, ']');
    JsonReader deep(deep_text);
    EXPECT_FALSE(read_nested(deep));
    EXPECT_EQ(deep.error_text(), "recursion limit exceeded at line 1 column 128");
}

// read_u32 takes 0 through 4294967295. One above that, or a negative, is an invalid value reported
// at the last digit. 16.0 is a floating point type error, and null is refused.
TEST(JsonReader, IntegerFieldsTakeTheirWholeRange) {
    struct Case {
        const char* text;
        bool ok;
        std::uint32_t value;
        const char* message;
    };
    const Case cases[] = {
        {"0", true, 0, ""},
        {"4294967295", true, 4294967295u, ""},
        {"4294967296", false, 0, "invalid value: integer `4294967296`, expected u32 at line 1 column 10"},
        {"-9223372036854775808", false, 0,
         "invalid value: integer `-9223372036854775808`, expected u32 at line 1 column 20"},
        {"16.0", false, 0, "invalid type: floating point `16.0`, expected u32 at line 1 column 4"},
        {"null", false, 0, "invalid type: null, expected u32 at line 1 column 4"},
    };
    for (const auto& c : cases) {
        JsonReader r(c.text);
        // The value starts at 7 but is compared only on success; failures are checked through
        // their message.
        std::uint32_t v = 7;
        bool ok = r.read_u32(v) && r.end();
        EXPECT_EQ(ok, c.ok) << c.text;
        if (ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
        else EXPECT_EQ(r.error_text(), c.message) << c.text;
    }
}

}  // namespace

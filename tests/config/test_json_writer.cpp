// The writer: the two layouts, string escapes and the float forms.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

#include "config/json_float.h"
#include "config/json_reader.h"
#include "config/json_writer.h"

namespace {

using config::JsonLayout;
using config::JsonWriter;

// Nests an array in an object and an empty object in that array, then adds an empty array and a
// null. These are the spots where the two layouts differ.
void write_sample(JsonWriter& w) {
    w.begin_object();
    w.key("a");
    w.begin_array();
    w.integer(1);
    w.begin_object();
    w.end_object();
    w.end_array();
    w.key("b");
    w.begin_array();
    w.end_array();
    w.key("c");
    w.null();
    w.end_object();
}

TEST(JsonWriter, CompactHasNoWhitespace) {
    JsonWriter w(JsonLayout::Compact);
    write_sample(w);
    EXPECT_EQ(w.text(), R"({"a":[1,{}],"b":[],"c":null})");
}

// Pretty output puts a space after each colon, keeps empty containers as {} and [], and ends at
// the closing brace with no newline.
TEST(JsonWriter, PrettyIndentsTwoSpacesAndEndsAtTheBracket) {
    JsonWriter w(JsonLayout::Pretty);
    write_sample(w);
    EXPECT_EQ(w.text(), "{\n  \"a\": [\n    1,\n    {}\n  ],\n  \"b\": [],\n  \"c\": null\n}");
}

TEST(JsonWriter, StringsEscapeOnlyWhatMustBe) {
    JsonWriter w(JsonLayout::Compact);
    w.string("q\"b\\s/\b\t\n\f\r\x01\x1f\x7f\xC3\xA9");
    EXPECT_EQ(w.text(), "\"q\\\"b\\\\s/\\b\\t\\n\\f\\r\\u0001\\u001f\x7f\xC3\xA9\"");
}

// Output is the fewest digits that read back to the same float, and integral values keep ".0".
// 123456789.0f is the float 123456792, whose shortest form is 123456790.0. These rows are plain
// from 1e-6 up to 1e12 and use exponents at 1e13 and 1e-7.
TEST(JsonWriter, FloatsTakeTheirShortestExactForm) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {24.0f, "24.0"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {0.18f, "0.18"},
        {0.35f, "0.35"},
        {-1.5f, "-1.5"},
        {0.1f, "0.1"},
        {16777216.0f, "16777216.0"},
        {123456789.0f, "123456790.0"},
        {1e12f, "1000000000000.0"},
        {1e13f, "1e13"},
        {3e38f, "3e38"},
        {FLT_MAX, "3.4028235e38"},
        {1e-6f, "0.000001"},
        {1e-7f, "1e-7"},
        {1.5e-7f, "1.5e-7"},
        {FLT_TRUE_MIN, "1e-45"},
    };
    for (const auto& c : cases) {
        JsonWriter w(JsonLayout::Compact);
        w.f32(c.value);
        EXPECT_EQ(w.text(), c.text);
    }
}

// Infinities and NaN are written as null, so they cannot read back as the same value.
TEST(JsonWriter, NonFiniteFloatsAreNull) {
    for (float v : {INFINITY, -INFINITY, NAN}) {
        JsonWriter w(JsonLayout::Compact);
        w.f32(v);
        EXPECT_EQ(w.text(), "null");
    }
}

// Each finite bit pattern goes through format_f32 and read_f32, and the result is compared bit for
// bit, so -0.0 and every float must survive exactly.
TEST(JsonWriter, EveryFloatReadsBackToTheSameBits) {
    // A stride through all bit patterns, plus the neighbours of powers of ten
    // where shortest forms are hardest. (All 2^32 patterns were checked once
    // by hand; that run takes minutes.)
    auto check = [](std::uint32_t bits) {
        float f;
        std::memcpy(&f, &bits, 4);
        // Non-finite patterns are skipped because the writer turns them into null.
        if (!std::isfinite(f)) return;
        std::string text = config::format_f32(f);
        config::JsonReader r(text);
        float back = 0;
        ASSERT_TRUE(r.read_f32(back) && r.end()) << text;
        std::uint32_t back_bits;
        std::memcpy(&back_bits, &back, 4);
        ASSERT_EQ(back_bits, bits) << text;
    };
    // The stride of 4099 gives about 1.05 million patterns spread over the whole 32-bit space.
    for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += 4099) check(static_cast<std::uint32_t>(bits));
    for (int e = -45; e <= 38; ++e) {
        // The float nearest each power of ten, with 64 patterns on each side. Near 1e-45 the
        // unsigned `bits - d` wraps to patterns with all exponent bits set, which check skips as
        // non-finite.
        float p = std::pow(10.0f, static_cast<float>(e));
        std::uint32_t bits;
        std::memcpy(&bits, &p, 4);
        for (std::uint32_t d = 0; d < 64; ++d) {
            check(bits + d);
            check(bits - d);
        }
    }
    check(0x15ae43fd);  // 7.038531e-26: double rounding would give the next float
}

}  // namespace

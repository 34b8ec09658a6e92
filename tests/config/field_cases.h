#pragma once
// Per-field reading checks for the records read from an object or a
// positional array: each field refuses a value with its own message in both
// forms, so a field read by the wrong rule, or at the wrong place in the
// array, shows up as a changed message.

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace config_test {

// The list an unknown-variant message gives: "one of `A`, `B`, …".
template <std::size_t N>
std::string one_of(const std::array<std::string_view, N>& names) {
    std::string s = "one of ";
    for (std::size_t i = 0; i < N; ++i) s += (i ? ", `" : "`") + std::string(names[i]) + "`";
    return s;
}

// One field in table order: a value it takes, one it refuses and the message
// that refusal gives (without its position).
struct FieldCase {
    std::string_view key;
    std::string_view good;
    std::string_view bad;
    std::string message;
};

// `error_of(text)` reads a whole text and gives its error, or "" when it read.
// The bad value is tried alone in an object and in its place in an array,
// after the good values of the fields before it.
template <class ErrorOf>
void expect_each_field_refuses(std::span<const FieldCase> fields, ErrorOf&& error_of) {
    std::string before;
    std::string members;
    for (const auto& f : fields) {
        const std::string object = "{\"" + std::string(f.key) + "\":" + std::string(f.bad) + "}";
        const std::string array = "[" + before + std::string(f.bad) + "]";
        for (const auto& text : {object, array}) {
            const std::string error = error_of(text);
            EXPECT_EQ(error.substr(0, error.find(" at line ")), f.message) << text;
            EXPECT_NE(error.find(" at line 1 column "), std::string::npos) << text << ": " << error;
        }
        before += std::string(f.good) + ",";
        members += "\"" + std::string(f.key) + "\":" + std::string(f.good) + ",";
    }
    // The good values together read in both forms.
    before.pop_back();
    members.pop_back();
    EXPECT_EQ(error_of("[" + before + "]"), "");
    EXPECT_EQ(error_of("{" + members + "}"), "");
}

}  // namespace config_test

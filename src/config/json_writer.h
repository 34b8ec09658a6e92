#pragma once
// JsonWriter: builds the text of a JSON file in one of the program's two
// layouts. Compact puts no whitespace between tokens; pretty puts every member
// and element on a line of its own, indented by two spaces per level, with
// empty containers as "{}" and "[]" and no line break after the last bracket.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace config {

enum class JsonLayout : std::uint8_t { Compact, Pretty };

class JsonWriter {
public:
    explicit JsonWriter(JsonLayout layout) : layout_(layout) {}

    JsonLayout layout() const { return layout_; }

    void begin_object();
    void end_object();
    void key(std::string_view name);  // followed by exactly one value
    void begin_array();
    void end_array();

    void null();
    void boolean(bool value);
    void integer(std::uint64_t value);
    // Shortest exact form ("24.0", "0.18", "1e-7"); null when not finite.
    void f32(float value);
    void string(std::string_view text);

    const std::string& text() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    void before_value();
    void newline_indent();
    void write_quoted(std::string_view text);

    JsonLayout layout_;
    std::string out_;
    // Per open container: whether it has a member yet.
    std::vector<bool> has_member_;
    bool after_key_ = false;
};

}  // namespace config

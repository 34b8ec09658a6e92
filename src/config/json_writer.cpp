/*
 * JsonWriter appends tokens to one string as its methods are called, so calls must nest: every
 * begin has its end, and each key is followed by exactly one value. has_member_ holds one flag per
 * open container, and that flag decides both the comma and the indentation depth. after_key_ marks
 * that a key was just written, so the value that follows gets no separator and stays on the key's
 * line.
 */
#include "config/json_writer.h"

#include <cmath>

#include "config/json_float.h"

namespace config {

void JsonWriter::newline_indent() {
    out_ += '\n';
    // Indents two spaces per open container: with an object and an array open, a line starts with
    // four spaces.
    out_.append(2 * has_member_.size(), ' ');
}

// Separator and indentation before a member's key or an element.
void JsonWriter::before_value() {
    // A value that follows a key is already placed by that key, so it gets neither a comma nor a
    // line break.
    if (after_key_) {
        after_key_ = false;
        return;
    }
    // A top-level value has no container around it and needs no separator.
    if (has_member_.empty()) return;
    if (has_member_.back()) out_ += ',';
    has_member_.back() = true;
    if (layout_ == JsonLayout::Pretty) newline_indent();
}

void JsonWriter::begin_object() {
    before_value();
    out_ += '{';
    has_member_.push_back(false);
}

void JsonWriter::end_object() {
    bool had = has_member_.back();
    has_member_.pop_back();
    // An empty container gets no line break, so it closes as "{}" or "[]".
    if (had && layout_ == JsonLayout::Pretty) newline_indent();
    out_ += '}';
}

void JsonWriter::key(std::string_view name) {
    before_value();
    write_quoted(name);
    out_ += layout_ == JsonLayout::Pretty ? ": " : ":";
    after_key_ = true;
}

void JsonWriter::begin_array() {
    before_value();
    out_ += '[';
    has_member_.push_back(false);
}

void JsonWriter::end_array() {
    bool had = has_member_.back();
    has_member_.pop_back();
    if (had && layout_ == JsonLayout::Pretty) newline_indent();
    out_ += ']';
}

void JsonWriter::null() {
    before_value();
    out_ += "null";
}

void JsonWriter::boolean(bool value) {
    before_value();
    out_ += value ? "true" : "false";
}

void JsonWriter::integer(std::uint64_t value) {
    before_value();
    out_ += std::to_string(value);
}

void JsonWriter::f32(float value) {
    if (!std::isfinite(value)) {
        // null() runs before_value itself, so the separator is written exactly once.
        null();
        return;
    }
    before_value();
    out_ += format_f32(value);
}

void JsonWriter::string(std::string_view text) {
    before_value();
    write_quoted(text);
}

void JsonWriter::write_quoted(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out_ += '"';
    // Runs of characters written as they are go in whole: a frame of pixels
    // is megabytes of hexadecimal digits.
    const auto plain = [](unsigned char c) { return c >= 0x20 && c != '"' && c != '\\'; };
    while (!text.empty()) {
        std::size_t run = 0;
        while (run < text.size() && plain(static_cast<unsigned char>(text[run]))) ++run;
        out_.append(text.substr(0, run));
        text.remove_prefix(run);
        if (text.empty()) break;
        const auto c = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\b': out_ += "\\b"; break;
            case '\t': out_ += "\\t"; break;
            case '\n': out_ += "\\n"; break;
            case '\f': out_ += "\\f"; break;
            case '\r': out_ += "\\r"; break;
            default:  // the other control characters
                out_ += "\\u00";
                out_ += hex[c >> 4];
                out_ += hex[c & 15];
        }
    }
    out_ += '"';
}

}  // namespace config

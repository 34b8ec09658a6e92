#pragma once
// JsonReader: the pull reader under every JSON file of the program.
//
// The messages and positions are part of the file format: a failed read is
// "{message} at line {line} column {column}", the line counted from 1 and the
// column being the number of bytes read on that line before the failure.
// Syntax errors are placed where they are found. Errors about the meaning of a
// value (wrong type, unknown name, missing field …) are first recorded without
// a place and placed by the enclosing typed read once it has finished with its
// token; that is why a few reads below go on consuming a closing bracket after
// a failure before they place it.
//
// The reader keeps the first error only; every read returns false once it
// failed, and nothing read after a failure is used.
//
// Sections: syntax codes and messages · number token · the reader (cursor,
// errors, scalar reads, skipping, containers, enum names).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace config {

enum class JsonSyntax : std::uint8_t {
    EofWhileParsingList,
    EofWhileParsingObject,
    EofWhileParsingString,
    EofWhileParsingValue,
    ExpectedColon,
    ExpectedListCommaOrEnd,
    ExpectedObjectCommaOrEnd,
    ExpectedSomeIdent,
    ExpectedSomeValue,
    ExpectedDoubleQuote,
    InvalidEscape,
    InvalidNumber,
    NumberOutOfRange,
    InvalidUnicodeCodePoint,
    ControlCharacterWhileParsingString,
    KeyMustBeAString,
    LoneLeadingSurrogateInHexEscape,
    TrailingComma,
    TrailingCharacters,
    UnexpectedEndOfHexEscape,
    RecursionLimitExceeded,
};

std::string_view syntax_message(JsonSyntax code);

// "invalid type: {found}, expected {expected}" and its relatives.
std::string invalid_type_message(std::string_view found, std::string_view expected);
std::string invalid_value_message(std::string_view found, std::string_view expected);
std::string invalid_length_message(std::size_t length, std::string_view expected);
std::string unknown_variant_message(std::string_view name, std::span<const std::string_view> names);
std::string duplicate_field_message(std::string_view key);
std::string missing_field_message(std::string_view key);

// A string as messages quote it: in double quotes with backslash escapes.
std::string quoted_for_message(std::string_view text);

// A number token: a whole number that fits 64 bits as it stands (negative
// ones as Signed; "-0" is the float -0.0), anything else as a double.
struct JsonNumber {
    enum class Kind : std::uint8_t { Unsigned, Signed, Float };
    Kind kind = Kind::Unsigned;
    std::uint64_t u = 0;
    std::int64_t i = 0;
    double f = 0;
    std::string_view text;  // the token, for a Float

    // "integer `5`", "integer `-5`" or "floating point `5.0`".
    std::string describe() const;
};

class JsonReader {
public:
    // Arrays and objects read as values nest at most this deep. Values that
    // are skipped over do not count: skipping needs no recursion.
    static constexpr int max_depth = 127;

    explicit JsonReader(std::string_view text);

    // --- cursor -----------------------------------------------------------
    int peek() const;  // the next byte, or -1 at the end
    void eat_char() { ++index_; }
    int parse_whitespace();  // skips space, tab, LF, CR; returns peek()

    // --- errors (every failing call returns false) ------------------------
    bool fail(JsonSyntax code);       // placed at the current position
    bool fail_peek(JsonSyntax code);  // placed one byte further on
    bool fail_unplaced(std::string message);
    bool place_error();  // places an unplaced error here; returns false
    bool failed() const { return failed_; }
    // The message with its " at line {} column {}" suffix.
    std::string error_text() const;
    // After the whole value: only whitespace may follow.
    bool end();

    // --- scalar reads -----------------------------------------------------
    // Any number, converted to the nearest 32-bit float; beyond the 32-bit
    // range it becomes infinity, beyond the 64-bit range it fails.
    bool read_f32(float& out);
    bool read_u8(std::uint8_t& out);
    bool read_u32(std::uint32_t& out);
    bool read_bool(bool& out);
    bool read_string(std::string& out, std::string_view expected = "a string");
    // Consumes a null and reports it; anything else is left for the caller.
    bool read_null(bool& was_null);
    // Reads over one well-formed value of any nesting.
    bool skip_value();
    // The error for a value of the wrong kind: reads the token to name it.
    bool peek_invalid_type(std::string_view expected);

    // --- containers -------------------------------------------------------
    class Seq {
    public:
        explicit Seq(JsonReader& r) : r_(r) {}
        // Moves to the next element; `has` is false at the closing bracket.
        bool next(bool& has);

    private:
        JsonReader& r_;
        bool first_ = true;
    };

    class Map {
    public:
        explicit Map(JsonReader& r) : r_(r) {}
        // Reads the next key; `has` is false at the closing brace.
        bool next_key(std::string& key, bool& has);
        // The colon before the key's value.
        bool colon() { return r_.parse_object_colon(); }

    private:
        JsonReader& r_;
        bool first_ = true;
    };

    template <class Visit>
    bool read_seq(std::string_view expected, Visit&& visit);

    // A record read from an object or from a positional array.
    template <class VisitMap, class VisitSeq>
    bool read_struct(std::string_view expected, VisitMap&& visit_map, VisitSeq&& visit_seq);

    // An array of exactly N values; read_elem(i) reads the i-th.
    template <std::size_t N, class ReadElem>
    bool read_array(std::string_view expected, ReadElem&& read_elem);

    // --- enum names -------------------------------------------------------
    // A name in a string, matched byte for byte against `names`.
    bool read_variant_name(std::span<const std::string_view> names, std::size_t& index);
    // A unit variant: "Name" or {"Name": null}.
    bool read_unit_variant(std::span<const std::string_view> names, std::size_t& index);
    // Pieces of the object form, for enums whose variants carry values.
    bool read_unit();         // the null of {"Name": null}
    bool end_enum_object();   // the closing brace after the value
    bool parse_object_colon();
    bool enter();  // one nesting level deeper; fails past max_depth
    void leave() { ++remaining_depth_; }

private:
    int next_char();
    bool parse_ident(std::string_view rest);
    bool read_number(JsonNumber& out, std::string_view expected);
    bool parse_integer(bool positive, JsonNumber& out);
    bool parse_str(std::string& out);
    bool parse_escape(std::string& out);
    bool parse_unicode_escape(std::string& out);
    bool decode_hex_escape(std::uint16_t& out);
    bool ignore_str();
    bool ignore_escape();
    bool ignore_integer();
    bool end_seq();
    bool end_map();

    std::string_view text_;
    std::size_t index_ = 0;
    int remaining_depth_ = max_depth + 1;

    bool failed_ = false;
    bool placed_ = false;
    std::size_t error_index_ = 0;
    std::string message_;
};

template <class Visit>
bool JsonReader::read_seq(std::string_view expected, Visit&& visit) {
    int c = parse_whitespace();
    if (c < 0) return fail_peek(JsonSyntax::EofWhileParsingValue);
    if (c != '[') {
        peek_invalid_type(expected);
        return place_error();
    }
    if (!enter()) return false;
    eat_char();
    Seq seq(*this);
    bool ok = visit(seq);
    leave();
    // The closing bracket is consumed even after a failure: an error about
    // the array as a whole is placed after it.
    bool closed = end_seq();
    if (!ok || !closed) return place_error();
    return true;
}

template <class VisitMap, class VisitSeq>
bool JsonReader::read_struct(std::string_view expected, VisitMap&& visit_map, VisitSeq&& visit_seq) {
    int c = parse_whitespace();
    if (c < 0) return fail_peek(JsonSyntax::EofWhileParsingValue);
    bool ok = false;
    bool closed = false;
    if (c == '[') {
        if (!enter()) return false;
        eat_char();
        Seq seq(*this);
        ok = visit_seq(seq);
        leave();
        closed = end_seq();
    } else if (c == '{') {
        if (!enter()) return false;
        eat_char();
        Map map(*this);
        ok = visit_map(map);
        leave();
        closed = end_map();
    } else {
        peek_invalid_type(expected);
        return place_error();
    }
    if (!ok || !closed) return place_error();
    return true;
}

template <std::size_t N, class ReadElem>
bool JsonReader::read_array(std::string_view expected, ReadElem&& read_elem) {
    return read_seq(expected, [&](Seq& seq) {
        for (std::size_t i = 0; i < N; ++i) {
            bool has = false;
            if (!seq.next(has)) return false;
            if (!has) return fail_unplaced(invalid_length_message(i, expected));
            if (!read_elem(i)) return false;
        }
        return true;
    });
}

}  // namespace config

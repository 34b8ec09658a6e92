// JsonReader.
//
// Sections: messages · cursor and errors · numbers · strings · scalar reads ·
// skipping a value · containers · enum names.

#include "config/json_reader.h"

#include "config/text_encoding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

#include "config/json_float.h"

namespace config {

// ---------------------------------------------------------------- messages

std::string_view syntax_message(JsonSyntax code) {
    // Each code has one fixed text; fail() stores it and error_text() appends where it happened. A
    // value outside the enum matches no case and yields the empty string.
    switch (code) {
        case JsonSyntax::EofWhileParsingList: return "EOF while parsing a list";
        case JsonSyntax::EofWhileParsingObject: return "EOF while parsing an object";
        case JsonSyntax::EofWhileParsingString: return "EOF while parsing a string";
        case JsonSyntax::EofWhileParsingValue: return "EOF while parsing a value";
        case JsonSyntax::ExpectedColon: return "expected `:`";
        case JsonSyntax::ExpectedListCommaOrEnd: return "expected `,` or `]`";
        case JsonSyntax::ExpectedObjectCommaOrEnd: return "expected `,` or `}`";
        case JsonSyntax::ExpectedSomeIdent: return "expected ident";
        case JsonSyntax::ExpectedSomeValue: return "expected value";
        case JsonSyntax::ExpectedDoubleQuote: return "expected `\"`";
        case JsonSyntax::InvalidEscape: return "invalid escape";
        case JsonSyntax::InvalidNumber: return "invalid number";
        case JsonSyntax::NumberOutOfRange: return "number out of range";
        case JsonSyntax::InvalidUnicodeCodePoint: return "invalid unicode code point";
        case JsonSyntax::ControlCharacterWhileParsingString:
            return "control character (\\u0000-\\u001F) found while parsing a string";
        case JsonSyntax::KeyMustBeAString: return "key must be a string";
        case JsonSyntax::LoneLeadingSurrogateInHexEscape: return "lone leading surrogate in hex escape";
        case JsonSyntax::TrailingComma: return "trailing comma";
        case JsonSyntax::TrailingCharacters: return "trailing characters";
        case JsonSyntax::UnexpectedEndOfHexEscape: return "unexpected end of hex escape";
        case JsonSyntax::RecursionLimitExceeded: return "recursion limit exceeded";
    }
    return "";
}

// These builders make the texts that fail_unplaced() stores for type and value errors:
// invalid_type_message("null", "u8") gives "invalid type: null, expected u8".
std::string invalid_type_message(std::string_view found, std::string_view expected) {
    return "invalid type: " + std::string(found) + ", expected " + std::string(expected);
}

std::string invalid_value_message(std::string_view found, std::string_view expected) {
    return "invalid value: " + std::string(found) + ", expected " + std::string(expected);
}

std::string invalid_length_message(std::size_t length, std::string_view expected) {
    return "invalid length " + std::to_string(length) + ", expected " + std::string(expected);
}

// The list is worded by its length: one name gives "expected `Gold`", two give "expected `Thin` or
// `Bold`", and three or more give "expected one of `A`, `B`, `C`", every name in backticks.
std::string unknown_variant_message(std::string_view name, std::span<const std::string_view> names) {
    std::string out = "unknown variant `" + std::string(name) + "`, expected ";
    if (names.size() == 1) return out + "`" + std::string(names[0]) + "`";
    if (names.size() == 2) return out + "`" + std::string(names[0]) + "` or `" + std::string(names[1]) + "`";
    out += "one of ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += ", ";
        out += "`";
        out += names[i];
        out += "`";
    }
    return out;
}

std::string duplicate_field_message(std::string_view key) {
    return "duplicate field `" + std::string(key) + "`";
}

std::string missing_field_message(std::string_view key) {
    return "missing field `" + std::string(key) + "`";
}

std::string quoted_for_message(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '\0': out += "\\0"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char buf[16];
                    std::snprintf(buf, sizeof buf, "\\u{%x}", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

// Names a number as messages quote it: "integer `256`", "integer `-1`", or "floating point `1.0`"
// through format_f64, so a float keeps its decimal point.
std::string JsonNumber::describe() const {
    switch (kind) {
        case Kind::Unsigned: return "integer `" + std::to_string(u) + "`";
        case Kind::Signed: return "integer `" + std::to_string(i) + "`";
        case Kind::Float: break;
    }
    return "floating point `" + format_f64(f) + "`";
}

// ------------------------------------------------------- cursor and errors

JsonReader::JsonReader(std::string_view text) : text_(text) {}

// Returns -1 at the end of the text; the byte goes through unsigned char so that bytes 0x80 and
// above come out as 128–255 and never collide with -1.
int JsonReader::peek() const {
    if (index_ >= text_.size()) return -1;
    return static_cast<unsigned char>(text_[index_]);
}

int JsonReader::next_char() {
    int c = peek();
    if (c >= 0) ++index_;
    return c;
}

// Skips only the four JSON whitespace bytes and returns the next byte without consuming it, or -1
// at the end.
int JsonReader::parse_whitespace() {
    for (;;) {
        int c = peek();
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            ++index_;
        } else {
            return c;
        }
    }
}

// Only the first error is kept: once failed_ is set, every later fail call leaves the message and
// position alone. The position is the current index, just past whatever was consumed. Always
// returning false lets callers write return fail(...).
bool JsonReader::fail(JsonSyntax code) {
    if (failed_) return false;
    failed_ = true;
    placed_ = true;
    error_index_ = index_;
    message_ = std::string(syntax_message(code));
    return false;
}

// For an error at a byte that was peeked but not consumed: the position moves one past it, clamped
// to the text's end, so the reported column counts the offending byte itself.
bool JsonReader::fail_peek(JsonSyntax code) {
    if (failed_) return false;
    fail(code);
    error_index_ = std::min(text_.size(), index_ + 1);
    return false;
}

// Records a message with no position yet; place_error() later puts it wherever the cursor then
// stands, usually just after the value the message describes.
bool JsonReader::fail_unplaced(std::string message) {
    if (failed_) return false;
    failed_ = true;
    placed_ = false;
    message_ = std::move(message);
    return false;
}

// Gives an unplaced error the current index; an error already placed, or no error at all, is left
// as it is. Always returns false.
bool JsonReader::place_error() {
    if (failed_ && !placed_) {
        placed_ = true;
        error_index_ = index_;
    }
    return false;
}

std::string JsonReader::error_text() const {
    if (!placed_) return message_;
    std::size_t start_of_line = 0;
    std::size_t line = 1;
    for (std::size_t i = 0; i < error_index_; ++i) {
        if (text_[i] == '\n') {
            ++line;
            start_of_line = i + 1;
        }
    }
    return message_ + " at line " + std::to_string(line) + " column " +
           std::to_string(error_index_ - start_of_line);
}

bool JsonReader::end() {
    if (failed_) return false;
    if (parse_whitespace() >= 0) return fail_peek(JsonSyntax::TrailingCharacters);
    return true;
}

// Called with the first letter already consumed; checks the rest byte by byte. "nul" at the end of
// the text fails as an early end, "nulx" as expected ident, placed after the byte that differs.
bool JsonReader::parse_ident(std::string_view rest) {
    for (char expected : rest) {
        int c = next_char();
        if (c < 0) return fail(JsonSyntax::EofWhileParsingValue);
        if (c != static_cast<unsigned char>(expected)) return fail(JsonSyntax::ExpectedSomeIdent);
    }
    return true;
}

// Each container read through here costs one level of remaining_depth_, and reaching zero fails
// with the recursion limit. read_unit_variant pairs a successful enter() with leave().
bool JsonReader::enter() {
    if (--remaining_depth_ == 0) return fail_peek(JsonSyntax::RecursionLimitExceeded);
    return true;
}

// ----------------------------------------------------------------- numbers

namespace {

bool is_digit(int c) { return c >= '0' && c <= '9'; }

// The power of ten of the leading digit of a number text such as "-0.00123e-5"
// (here -8): tells an overflow from an underflow when the conversion reports
// only that the value is out of range.
long long leading_exponent(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    std::size_t e = text.find_first_of("eE");
    std::string_view mantissa = text.substr(0, e);
    std::size_t point = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);

    // The leading digit's power comes from the mantissa: the whole part "123" gives 2, and a whole
    // part of only zeros looks at the fraction, where "00123" gives -3. Adding the exponent -5
    // gives the -8 of the example above.
    long long lead = 0;
    std::size_t first = whole.find_first_not_of('0');
    if (first != std::string_view::npos) {
        lead = static_cast<long long>(whole.size() - first) - 1;
    } else {
        std::size_t p = fraction.find_first_not_of('0');
        if (p == std::string_view::npos) return 0;
        lead = -static_cast<long long>(p) - 1;
    }

    long long exp = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = text.substr(e + 1);
        bool negative = false;
        if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
            negative = digits.front() == '-';
            digits.remove_prefix(1);
        }
        for (char c : digits) {
            if (exp < 1'000'000'000LL) exp = exp * 10 + (c - '0');  // saturates far beyond any range
        }
        if (negative) exp = -exp;
    }
    return lead + exp;
}

}  // namespace

// Reads one number by the JSON grammar; for a negative number the '-' has already been consumed.
// No leading zeros ("01" fails at the 1), and a '.' or an exponent needs a digit after it. A
// number without '.' or exponent is summed exactly in 64 bits; one that does not fit, such as
// 18446744073709551616, falls through and is read as a double.
bool JsonReader::parse_integer(bool positive, JsonNumber& out) {
    // The sign was consumed just before, so stepping back one includes it in the text later given
    // to from_chars.
    const std::size_t start = positive ? index_ : index_ - 1;  // includes the sign
    int c = next_char();
    if (c < 0) return fail(JsonSyntax::EofWhileParsingValue);
    if (c == '0') {
        if (is_digit(peek())) return fail_peek(JsonSyntax::InvalidNumber);
    } else if (c >= '1' && c <= '9') {
        while (is_digit(peek())) eat_char();
    } else {
        return fail(JsonSyntax::InvalidNumber);
    }
    const std::size_t int_end = index_;
    bool is_float = false;
    if (peek() == '.') {
        eat_char();
        if (!is_digit(peek())) {
            if (peek() >= 0) return fail_peek(JsonSyntax::InvalidNumber);
            return fail_peek(JsonSyntax::EofWhileParsingValue);
        }
        while (is_digit(peek())) eat_char();
        is_float = true;
    }
    if (peek() == 'e' || peek() == 'E') {
        eat_char();
        if (peek() == '+' || peek() == '-') eat_char();
        int d = next_char();
        if (d < 0) return fail(JsonSyntax::EofWhileParsingValue);
        if (!is_digit(d)) return fail(JsonSyntax::InvalidNumber);
        while (is_digit(peek())) eat_char();
        is_float = true;
    }

    if (!is_float) {
        std::uint64_t significand = 0;
        bool overflow = false;
        for (std::size_t i = positive ? start : start + 1; i < int_end; ++i) {
            std::uint64_t digit = static_cast<std::uint64_t>(text_[i] - '0');
            // Checked before multiplying, so the sum never wraps: 18446744073709551615 is the
            // largest that passes.
            if (significand > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
                overflow = true;
                break;
            }
            significand = significand * 10 + digit;
        }
        if (!overflow) {
            if (positive) {
                out.kind = JsonNumber::Kind::Unsigned;
                out.u = significand;
                return true;
            }
            const std::uint64_t min_magnitude = std::uint64_t{1} << 63;
            if (significand == 0 || significand > min_magnitude) {
                // "-0" and values below the 64-bit signed range read as floats.
                out.kind = JsonNumber::Kind::Float;
                out.f = -static_cast<double>(significand);
                return true;
            }
            out.kind = JsonNumber::Kind::Signed;
            // The magnitude 2^63 cannot be negated as a signed 64-bit value, so
            // -9223372036854775808 is set to the minimum directly.
            out.i = significand == min_magnitude ? std::numeric_limits<std::int64_t>::min()
                                                 : -static_cast<std::int64_t>(significand);
            return true;
        }
    }

    // Floats and overflowing integers are converted from their text, sign included, and the text
    // is kept for to_f32. On out of range from_chars leaves value untouched; leading_exponent then
    // tells an overflow such as "1e400", an error, from an underflow such as "1e-400", which
    // becomes a zero of the number's sign.
    std::string_view digits = text_.substr(start, index_ - start);
    double value = 0;
    auto res = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        if (leading_exponent(digits) > 0) return fail(JsonSyntax::NumberOutOfRange);
        value = positive ? 0.0 : -0.0;  // too small: rounds to zero
    }
    out.kind = JsonNumber::Kind::Float;
    out.f = value;
    out.text = digits;
    return true;
}

// On anything that is not a number, peek_invalid_type() reads that value over to name it, for a
// string giving invalid type: string "a", expected f32, and the error is placed after the value
// read.
bool JsonReader::read_number(JsonNumber& out, std::string_view expected) {
    int c = parse_whitespace();
    if (c < 0) return fail_peek(JsonSyntax::EofWhileParsingValue);
    if (c == '-') {
        eat_char();
        if (!parse_integer(false, out)) return false;
        return true;
    }
    if (is_digit(c)) return parse_integer(true, out);
    peek_invalid_type(expected);
    return place_error();
}

// ----------------------------------------------------------------- strings

namespace {


int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Called after the opening quote; consumes the closing one.
bool JsonReader::parse_str(std::string& out) {
    // Clears out first, so one string may be reused across reads. Bytes 0x80 and above are copied
    // as they are, escapes are decoded, and a raw byte below 0x20 fails. On an escape error it
    // returns at once, with out holding what was read so far.
    out.clear();
    for (;;) {
        // A run of bytes that stand for themselves goes in whole: a frame of
        // pixels is megabytes of hexadecimal digits.
        std::size_t run = index_;
        while (run < text_.size()) {
            const auto b = static_cast<unsigned char>(text_[run]);
            if (b == '"' || b == '\\' || b < 0x20) break;
            ++run;
        }
        out.append(text_.substr(index_, run - index_));
        index_ = run;
        int c = peek();
        if (c < 0) return fail(JsonSyntax::EofWhileParsingString);
        if (c == '"') {
            eat_char();
            return true;
        }
        if (c == '\\') {
            eat_char();
            if (!parse_escape(out)) return false;
            continue;
        }
        // The control byte is consumed first, so the error is placed just after it.
        if (c < 0x20) {
            eat_char();
            return fail(JsonSyntax::ControlCharacterWhileParsingString);
        }
        out += static_cast<char>(c);
        eat_char();
    }
}

bool JsonReader::parse_escape(std::string& out) {
    int c = next_char();
    switch (c) {
        case -1: return fail(JsonSyntax::EofWhileParsingString);
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': return parse_unicode_escape(out);
        default: return fail(JsonSyntax::InvalidEscape);
    }
}

bool JsonReader::decode_hex_escape(std::uint16_t& out) {
    if (text_.size() - index_ < 4) {
        index_ = text_.size();
        return fail(JsonSyntax::EofWhileParsingString);
    }
    int value = 0;
    bool ok = true;
    for (int k = 0; k < 4; ++k) {
        int h = hex_value(text_[index_ + k]);
        if (h < 0) ok = false;
        value = value * 16 + (h < 0 ? 0 : h);
    }
    index_ += 4;
    if (!ok) return fail(JsonSyntax::InvalidEscape);
    out = static_cast<std::uint16_t>(value);
    return true;
}

bool JsonReader::parse_unicode_escape(std::string& out) {
    std::uint16_t n = 0;
    if (!decode_hex_escape(n)) return false;
    if (n >= 0xDC00 && n <= 0xDFFF) return fail(JsonSyntax::LoneLeadingSurrogateInHexEscape);
    if (n < 0xD800 || n > 0xDBFF) {
        append_utf8(out, n);
        return true;
    }
    // A leading surrogate must be followed by the escape of a trailing one.
    if (peek() < 0) return fail(JsonSyntax::EofWhileParsingString);
    // Any other byte after a leading surrogate is consumed and reported as an unexpected end of
    // the escape.
    if (peek() != '\\') {
        eat_char();
        return fail(JsonSyntax::UnexpectedEndOfHexEscape);
    }
    eat_char();
    if (peek() < 0) return fail(JsonSyntax::EofWhileParsingString);
    if (peek() != 'u') {
        eat_char();
        return fail(JsonSyntax::UnexpectedEndOfHexEscape);
    }
    eat_char();
    std::uint16_t n2 = 0;
    if (!decode_hex_escape(n2)) return false;
    if (n2 < 0xDC00 || n2 > 0xDFFF) return fail(JsonSyntax::LoneLeadingSurrogateInHexEscape);
    std::uint32_t cp = ((static_cast<std::uint32_t>(n - 0xD800) << 10) | (n2 - 0xDC00u)) + 0x10000u;
    append_utf8(out, cp);
    return true;
}

// ------------------------------------------------------------ scalar reads

bool JsonReader::peek_invalid_type(std::string_view expected) {
    int c = peek();
    std::string found;
    if (c == 'n') {
        eat_char();
        if (!parse_ident("ull")) return false;
        found = "null";
    } else if (c == 't') {
        eat_char();
        if (!parse_ident("rue")) return false;
        found = "boolean `true`";
    } else if (c == 'f') {
        eat_char();
        if (!parse_ident("alse")) return false;
        found = "boolean `false`";
    } else if (c == '-' || is_digit(c)) {
        JsonNumber n;
        if (c == '-') eat_char();
        if (!parse_integer(c != '-', n)) return false;
        found = n.describe();
    } else if (c == '"') {
        eat_char();
        std::string s;
        if (!parse_str(s)) return false;
        found = "string " + quoted_for_message(s);
    } else if (c == '[') {
        found = "sequence";
    } else if (c == '{') {
        found = "map";
    } else {
        return fail_peek(JsonSyntax::ExpectedSomeValue);
    }
    fail_unplaced(invalid_type_message(found, expected));
    return place_error();
}

namespace {

// Straight from the text, not through the double: rounding twice would miss
// the nearest float for a few texts (7.038531e-26 among them), and every
// float the writer puts out must read back to the same bits.
float to_f32(const JsonNumber& n) {
    // A number without text, that is an integer, is converted from the double. A text beyond
    // float's range, such as "1e39", which fits a double, makes from_chars report out of range,
    // and the double's magnitude then picks infinity (at least 1) or zero (below 1), keeping the
    // sign.
    if (n.text.empty() || !std::isfinite(n.f)) return static_cast<float>(n.f);
    float value = 0;
    auto res = std::from_chars(n.text.data(), n.text.data() + n.text.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Beyond the 32-bit range: infinity; too small: zero.
        float big = std::fabs(n.f) >= 1.0 ? std::numeric_limits<float>::infinity() : 0.0f;
        return std::signbit(n.f) ? -big : big;
    }
    return value;
}

}  // namespace

// Integers are converted to float directly, so those above 2^24 (16777216) may not be kept
// exactly; a float beyond the 32-bit range reads as infinity rather than failing.
bool JsonReader::read_f32(float& out) {
    JsonNumber n;
    if (!read_number(n, "f32")) return false;
    switch (n.kind) {
        case JsonNumber::Kind::Unsigned: out = static_cast<float>(n.u); break;
        case JsonNumber::Kind::Signed: out = static_cast<float>(n.i); break;
        case JsonNumber::Kind::Float: out = to_f32(n); break;
    }
    return true;
}

namespace {

// Whole numbers in 0 … max; a float or an integer outside fails.
bool read_unsigned(JsonReader& r, const JsonNumber& n, std::uint64_t max, std::string_view type,
                   std::uint64_t& out) {
    // A float is the wrong type ("invalid type: floating point `1.0`, expected u8"); a negative
    // integer or one above max is the wrong value ("invalid value: integer `256`, expected u8").
    // Either error is placed after the number.
    if (n.kind == JsonNumber::Kind::Unsigned && n.u <= max) {
        out = n.u;
        return true;
    }
    if (n.kind == JsonNumber::Kind::Float) r.fail_unplaced(invalid_type_message(n.describe(), type));
    else r.fail_unplaced(invalid_value_message(n.describe(), type));
    return r.place_error();
}

}  // namespace

bool JsonReader::read_u8(std::uint8_t& out) {
    JsonNumber n;
    std::uint64_t v = 0;
    if (!read_number(n, "u8") || !read_unsigned(*this, n, 255, "u8", v)) return false;
    out = static_cast<std::uint8_t>(v);
    return true;
}

bool JsonReader::read_u32(std::uint32_t& out) {
    JsonNumber n;
    std::uint64_t v = 0;
    if (!read_number(n, "u32") || !read_unsigned(*this, n, 0xFFFFFFFFu, "u32", v)) return false;
    out = static_cast<std::uint32_t>(v);
    return true;
}

// Only true and false are accepted; anything else is named by peek_invalid_type() against "a
// boolean".
bool JsonReader::read_bool(bool& out) {
    int c = parse_whitespace();
    if (c < 0) return fail_peek(JsonSyntax::EofWhileParsingValue);
    if (c == 't') {
        eat_char();
        if (!parse_ident("rue")) return false;
        out = true;
        return true;
    }
    if (c == 'f') {
        eat_char();
        if (!parse_ident("alse")) return false;
        out = false;
        return true;
    }
    peek_invalid_type("a boolean");
    return place_error();
}

bool JsonReader::read_string(std::string& out, std::string_view expected) {
    int c = parse_whitespace();
    if (c < 0) return fail_peek(JsonSyntax::EofWhileParsingValue);
    if (c != '"') {
        peek_invalid_type(expected);
        return place_error();
    }
    eat_char();
    return parse_str(out);
}

// Consumes nothing unless the next byte is 'n': any other value, and the end of the text, leave
// was_null false and return true, so the caller reads the value itself.
bool JsonReader::read_null(bool& was_null) {
    was_null = false;
    if (parse_whitespace() != 'n') return true;
    eat_char();
    if (!parse_ident("ull")) return false;
    was_null = true;
    return true;
}

// --------------------------------------------------------- skipping a value

bool JsonReader::ignore_str() {
    for (;;) {
        int c = peek();
        if (c < 0) return fail(JsonSyntax::EofWhileParsingString);
        eat_char();
        if (c == '"') return true;
        if (c == '\\') {
            if (!ignore_escape()) return false;
        } else if (c < 0x20) {
            return fail(JsonSyntax::ControlCharacterWhileParsingString);
        }
    }
}

bool JsonReader::ignore_escape() {
    int c = next_char();
    switch (c) {
        case -1: return fail(JsonSyntax::EofWhileParsingString);
        case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': return true;
        case 'u': {
            // Whether the code point is valid does not matter for a value
            // that is thrown away.
            std::uint16_t unused = 0;
            return decode_hex_escape(unused);
        }
        default: return fail(JsonSyntax::InvalidEscape);
    }
}

// The same grammar as parse_integer() with no value made, so no range check: "1e400" is skipped
// without an error. An early end after a '-', a '.' or an 'e' reports an invalid number here, not
// an early end.
bool JsonReader::ignore_integer() {
    int c = next_char();
    if (c == '0') {
        if (is_digit(peek())) return fail_peek(JsonSyntax::InvalidNumber);
    } else if (c >= '1' && c <= '9') {
        while (is_digit(peek())) eat_char();
    } else {
        return fail(JsonSyntax::InvalidNumber);
    }
    if (peek() == '.') {
        eat_char();
        if (!is_digit(peek())) return fail_peek(JsonSyntax::InvalidNumber);
        while (is_digit(peek())) eat_char();
    }
    if (peek() == 'e' || peek() == 'E') {
        eat_char();
        if (peek() == '+' || peek() == '-') eat_char();
        if (!is_digit(next_char())) return fail(JsonSyntax::InvalidNumber);
        while (is_digit(peek())) eat_char();
    }
    return true;
}

// Iterative: the brackets still open are kept in a string, so any nesting is
// read over without deepening the call stack and without a depth limit.
bool JsonReader::skip_value() {
    // enclosing is the container whose element is being read and open holds the ones around it,
    // outermost first; the first value has neither. Tracing [{"a":1}]: the '[' becomes enclosing,
    // the '{' pushes it to open and takes its place, key and colon are read, then the 1 sends the
    // inner loop to close '}' and ']', and with open empty the value is done.
    std::string open;
    char enclosing = 0;
    for (;;) {
        int c = parse_whitespace();
        if (c < 0) return fail_peek(JsonSyntax::EofWhileParsingValue);
        char frame = 0;
        switch (c) {
            case 'n': eat_char(); if (!parse_ident("ull")) return false; break;
            case 't': eat_char(); if (!parse_ident("rue")) return false; break;
            case 'f': eat_char(); if (!parse_ident("alse")) return false; break;
            case '-': eat_char(); if (!ignore_integer()) return false; break;
            case '"': eat_char(); if (!ignore_str()) return false; break;
            case '[':
            case '{':
                if (enclosing != 0) open += enclosing;
                enclosing = 0;
                eat_char();
                frame = static_cast<char>(c);
                break;
            default:
                if (is_digit(c)) {
                    if (!ignore_integer()) return false;
                    break;
                }
                return fail_peek(JsonSyntax::ExpectedSomeValue);
        }

        // A container just opened may close at once or start its first element; after a scalar or
        // a close, only a comma or the frame's closing bracket may follow.
        bool accept_comma = false;
        if (frame != 0) {
            accept_comma = false;
        } else if (enclosing != 0) {
            frame = enclosing;
            enclosing = 0;
            accept_comma = true;
        } else if (!open.empty()) {
            frame = open.back();
            open.pop_back();
            accept_comma = true;
        } else {
            return true;  // a scalar at the top
        }

        for (;;) {
            int d = parse_whitespace();
            // After a comma the outer loop reads the next value, so "[1,]" fails there as expected
            // value rather than as a trailing comma.
            if (d == ',' && accept_comma) {
                eat_char();
                break;
            }
            // A matching close falls through to consume the bracket and move on to the container
            // around it.
            if (d == ']' && frame == '[') {
            } else if (d == '}' && frame == '{') {
            } else if (d >= 0) {
                if (accept_comma) {
                    return fail_peek(frame == '[' ? JsonSyntax::ExpectedListCommaOrEnd
                                                  : JsonSyntax::ExpectedObjectCommaOrEnd);
                }
                break;
            } else {
                return fail_peek(frame == '[' ? JsonSyntax::EofWhileParsingList
                                              : JsonSyntax::EofWhileParsingObject);
            }
            eat_char();  // the closing bracket
            if (open.empty()) return true;
            frame = open.back();
            open.pop_back();
            accept_comma = true;
        }

        // Inside an object each element begins with a string key and a colon, read over here
        // before its value.
        if (frame == '{') {
            int d = parse_whitespace();
            if (d == '"') {
                eat_char();
            } else if (d >= 0) {
                return fail_peek(JsonSyntax::KeyMustBeAString);
            } else {
                return fail_peek(JsonSyntax::EofWhileParsingObject);
            }
            if (!ignore_str()) return false;
            d = parse_whitespace();
            if (d == ':') {
                eat_char();
            } else if (d >= 0) {
                return fail_peek(JsonSyntax::ExpectedColon);
            } else {
                return fail_peek(JsonSyntax::EofWhileParsingObject);
            }
        }
        enclosing = frame;
    }
}

// -------------------------------------------------------------- containers

bool JsonReader::Seq::next(bool& has) {
    // The first element needs no comma and each later one must start with one; first_ records
    // which. "[]" gives no element and "[1,]" a trailing comma. The closing ']' is left in place
    // for end_seq() to consume.
    int c = r_.parse_whitespace();
    if (c == ']') {
        has = false;
        return true;
    }
    if (c == ',' && !first_) {
        r_.eat_char();
        c = r_.parse_whitespace();
    } else if (c >= 0) {
        if (!first_) return r_.fail_peek(JsonSyntax::ExpectedListCommaOrEnd);
        first_ = false;
    } else {
        return r_.fail_peek(JsonSyntax::EofWhileParsingList);
    }
    if (c == ']') return r_.fail_peek(JsonSyntax::TrailingComma);
    if (c < 0) return r_.fail_peek(JsonSyntax::EofWhileParsingValue);
    has = true;
    return true;
}

// Like Seq::next, but each element must start with a string key, read into key; the caller then
// reads the colon with parse_object_colon() and the value. {"a":1,} fails as a trailing comma.
bool JsonReader::Map::next_key(std::string& key, bool& has) {
    int c = r_.parse_whitespace();
    if (c == '}') {
        has = false;
        return true;
    }
    if (c == ',' && !first_) {
        r_.eat_char();
        c = r_.parse_whitespace();
    } else if (c >= 0) {
        if (!first_) return r_.fail_peek(JsonSyntax::ExpectedObjectCommaOrEnd);
        first_ = false;
    } else {
        return r_.fail_peek(JsonSyntax::EofWhileParsingObject);
    }
    if (c == '"') {
        r_.eat_char();
        if (!r_.parse_str(key)) return false;
        has = true;
        return true;
    }
    if (c == '}') return r_.fail_peek(JsonSyntax::TrailingComma);
    if (c >= 0) return r_.fail_peek(JsonSyntax::KeyMustBeAString);
    return r_.fail_peek(JsonSyntax::EofWhileParsingValue);
}

bool JsonReader::parse_object_colon() {
    int c = parse_whitespace();
    if (c == ':') {
        eat_char();
        return true;
    }
    if (c >= 0) return fail_peek(JsonSyntax::ExpectedColon);
    return fail_peek(JsonSyntax::EofWhileParsingObject);
}

// Consumes the closing ']'. A comma instead means more elements follow: a trailing comma if a ']'
// comes next, trailing characters otherwise.
bool JsonReader::end_seq() {
    int c = parse_whitespace();
    if (c == ']') {
        eat_char();
        return true;
    }
    if (c == ',') {
        eat_char();
        if (parse_whitespace() == ']') return fail_peek(JsonSyntax::TrailingComma);
        return fail_peek(JsonSyntax::TrailingCharacters);
    }
    if (c >= 0) return fail_peek(JsonSyntax::ExpectedListCommaOrEnd);
    return fail_peek(JsonSyntax::EofWhileParsingList);
}

// Consumes the closing '}'; a comma is reported as a trailing comma and any other byte as trailing
// characters.
bool JsonReader::end_map() {
    int c = parse_whitespace();
    if (c == '}') {
        eat_char();
        return true;
    }
    if (c == ',') return fail_peek(JsonSyntax::TrailingComma);
    if (c >= 0) return fail_peek(JsonSyntax::TrailingCharacters);
    return fail_peek(JsonSyntax::EofWhileParsingObject);
}

// -------------------------------------------------------------- enum names

bool JsonReader::read_variant_name(std::span<const std::string_view> names, std::size_t& index) {
    // Matches the string byte for byte against names and sets index to its position, so with
    // fx::tint_names "Gold" gives 5 while "Y2K" fails with a message listing every name; the error
    // is placed after the string.
    std::string name;
    if (!read_string(name, "variant identifier")) return false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            index = i;
            return true;
        }
    }
    fail_unplaced(unknown_variant_message(name, names));
    return place_error();
}

bool JsonReader::read_unit() {
    int c = parse_whitespace();
    if (c < 0) return fail_peek(JsonSyntax::EofWhileParsingValue);
    if (c == 'n') {
        eat_char();
        return parse_ident("ull");
    }
    peek_invalid_type("unit");
    return place_error();
}

// Unlike the other closing checks this uses fail(), so the error is placed at the offending byte,
// not after it.
bool JsonReader::end_enum_object() {
    int c = parse_whitespace();
    if (c == '}') {
        eat_char();
        return true;
    }
    if (c >= 0) return fail(JsonSyntax::ExpectedSomeValue);
    return fail(JsonSyntax::EofWhileParsingObject);
}

// Accepts a variant as "Name" or as {"Name": null}. In the object form leave() runs whether or not
// the inner reads succeeded, keeping the depth balanced, and end_enum_object() runs only when they
// did.
bool JsonReader::read_unit_variant(std::span<const std::string_view> names, std::size_t& index) {
    int c = parse_whitespace();
    if (c == '"') return read_variant_name(names, index);
    if (c == '{') {
        if (!enter()) return false;
        eat_char();
        bool ok = read_variant_name(names, index) && parse_object_colon() && read_unit();
        leave();
        return ok && end_enum_object();
    }
    if (c < 0) return fail_peek(JsonSyntax::EofWhileParsingValue);
    // Any other value is reported as expected value, without naming what was found.
    return fail_peek(JsonSyntax::ExpectedSomeValue);
}

}  // namespace config

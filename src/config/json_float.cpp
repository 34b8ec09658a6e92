#include "config/json_float.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace config {
namespace {

// Lays out the shortest digits d1 d2 … dn with value 0.d1…dn × 10^kk.
// Plain decimal is used while lowest < kk <= highest.
std::string layout(std::string_view digits, int kk, bool negative, int lowest, int highest) {
    const int n = static_cast<int>(digits.size());
    std::string out;
    if (negative) out += '-';
    if (kk >= n && kk <= highest) {
        // 1234e7 -> 12340000000.0
        out += digits;
        out.append(static_cast<std::size_t>(kk - n), '0');
        out += ".0";
    } else if (kk > 0 && kk <= highest) {
        // 1234e-2 -> 12.34
        out += digits.substr(0, static_cast<std::size_t>(kk));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(kk));
    } else if (kk > lowest && kk <= 0) {
        // 1234e-6 -> 0.001234
        out += "0.";
        out.append(static_cast<std::size_t>(-kk), '0');
        out += digits;
    } else {
        // 1e30, 1234e30 -> 1.234e33; the exponent has no plus sign and no
        // leading zeros, and a single digit gets no decimal point.
        out += digits[0];
        if (n > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        out += std::to_string(kk - 1);
    }
    return out;
}

// Shortest round-trip digits through to_chars' scientific form
// ("1.234e+33" -> digits "1234", kk 34).
template <class Float>
std::string shortest(Float value, int lowest, int highest) {
    if (value == 0) return std::signbit(value) ? "-0.0" : "0.0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    bool negative = false;
    if (text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    auto e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    int exp10 = std::atoi(std::string(text.substr(e + 1)).c_str());
    return layout(digits, exp10 + 1, negative, lowest, highest);
}

}  // namespace

std::string format_f32(float value) { return shortest(value, -6, 13); }

std::string format_f64(double value) { return shortest(value, -5, 16); }

std::string field_value_text(std::string_view field, float value) {
    std::string text(field);
    text += ' ';
    if (std::isnan(value)) return text + "NaN";
    if (std::isinf(value)) return text + (value < 0 ? "-inf" : "inf");
    return text + format_f32(value);
}

}  // namespace config

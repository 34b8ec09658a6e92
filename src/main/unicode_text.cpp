/*
 * Decodes UTF-8 one character at a time, tests characters against tables of sorted ranges, and
 * lower-cases text. lower_case first decodes the whole text into a vector of characters, because
 * choosing between final and ordinary sigma means looking both backward and forward past
 * case-ignorable characters. Every other character is mapped on its own: through the special
 * multi-character table first, then the single-character table.
 */
#include "main/unicode_text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/utf8.h"
#include "main/unicode_tables.h"

namespace app::unicode {

namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t capital_sigma = 0x03A3;
constexpr char32_t small_sigma = 0x03C3;
constexpr char32_t final_sigma = 0x03C2;

bool in_ranges(const Range* ranges, std::size_t size, char32_t c) {
    return std::any_of(ranges, ranges + size, [c](const Range& r) { return r.first <= c && c <= r.last; });
}

// What a capital sigma next to a run of case-ignorable characters sees in
// one direction: whether the first other character is a cased letter.
bool cased_letter_beyond(const std::vector<char32_t>& chars, std::size_t i, int step) {
    for (std::size_t k = i + step; k < chars.size(); k += step) {  // k wraps past 0 to a huge value
        if (in_ranges(case_ignorable, case_ignorable_size, chars[k])) continue;
        // The first character that is not case-ignorable decides. Reaching either end of the text
        // counts as no cased letter.
        return in_ranges(cased, cased_size, chars[k]);
    }
    return false;
}

void append_lower(std::string& out, char32_t c) {
    const SpecialLower* special = std::find_if(special_lower, special_lower + special_lower_size,
                                               [c](const SpecialLower& s) { return s.code == c; });
    // Special mappings take priority over the simple table. Unused slots of their fixed-size lower
    // arrays are 0 and are skipped.
    if (special != special_lower + special_lower_size) {
        for (char32_t l : special->lower) {
            if (l != 0) morlo::append_utf8(out, l);
        }
        return;
    }
    const LowerMapping* end = lower + lower_size;
    // This is a binary search, so the table must be sorted by code. A character absent from the
    // table is kept as it is.
    const LowerMapping* m =
        std::lower_bound(lower, end, c, [](const LowerMapping& entry, char32_t code) { return entry.code < code; });
    morlo::append_utf8(out, m != end && m->code == c ? m->lower : c);
}

}  // namespace

char32_t next_char(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t k) { return std::uint8_t(text[k]); };
    const std::uint8_t b0 = byte(at);
    if (b0 < 0x80) {
        ++at;
        return b0;
    }
    // Well-formed sequences: the number of continuation bytes and the range
    // the first of them must fall in (the others are 80…BF).
    int more = 0;
    std::uint8_t low = 0x80, high = 0xBF;
    char32_t c = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        more = 1;
        c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        more = 2;
        c = b0 & 0x0F;
        if (b0 == 0xE0) low = 0xA0;
        if (b0 == 0xED) high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        more = 3;
        c = b0 & 0x07;
        if (b0 == 0xF0) low = 0x90;
        if (b0 == 0xF4) high = 0x8F;
    } else {
        ++at;
        return replacement;
    }
    // Worked example: E2 82 AC gives c = 2, then 0x82, then 0x20AC. On a bad or missing
    // continuation byte, at stops on that byte without consuming it, so E2 82 41 reads as one
    // U+FFFD followed by A.
    std::size_t k = at + 1;
    for (int n = 0; n < more; ++n, ++k) {
        if (k >= text.size() || byte(k) < low || byte(k) > high) {
            at = k;
            return replacement;
        }
        c = (c << 6) | (byte(k) & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    at = k;
    return c;
}

bool is_white_space(char32_t c) { return in_ranges(white_space, white_space_size, c); }

std::string lower_case(std::string_view text) {
    std::vector<char32_t> chars;
    chars.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) chars.push_back(next_char(text, at));
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == capital_sigma) {
            // A capital sigma becomes final only when a cased letter comes before it and none
            // comes after, as at the end of a word.
            const bool ends_word = cased_letter_beyond(chars, i, -1) && !cased_letter_beyond(chars, i, 1);
            morlo::append_utf8(out, ends_word ? final_sigma : small_sigma);
        } else {
            append_lower(out, chars[i]);
        }
    }
    return out;
}

}  // namespace app::unicode

#pragma once
// Reading a record with named fields, from an object or a positional array:
// the rules shared by the design, the pixel art, the settings and Fx.
//
// Object form: members in any order, keys compared byte for byte; an unknown
// key's value is read over; a key seen twice fails with "duplicate field `{}`"
// before its value is read. Array form: the values by position; more values
// than fields fail with "trailing characters".
//
// A record with defaults lets fields be left out. A record without them fails
// on the first missing field in field order ("missing field `{}`"), or on a
// short array with "invalid length {}, expected {short_expected}".

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "config/json_reader.h"

namespace config {

struct RecordForm {
    std::string_view expected;                 // "struct CursorConfig"
    std::span<const std::string_view> keys;    // in field order, at most 64
    std::string_view short_expected = {};      // empty: fields have defaults
};

// read_field(i) reads the value of field i; the reader stands at the value.
template <class ReadField>
bool read_record(JsonReader& r, const RecordForm& form, ReadField&& read_field) {
    const bool required = !form.short_expected.empty();
    return r.read_struct(
        form.expected,
        [&](JsonReader::Map& map) {
            std::uint64_t seen = 0;
            std::string key;
            for (;;) {
                bool has = false;
                if (!map.next_key(key, has)) return false;
                if (!has) break;
                auto it = std::find(form.keys.begin(), form.keys.end(), key);
                if (it == form.keys.end()) {
                    if (!map.colon() || !r.skip_value()) return false;
                    continue;
                }
                auto i = static_cast<std::size_t>(it - form.keys.begin());
                if (seen & (std::uint64_t{1} << i)) return r.fail_unplaced(duplicate_field_message(form.keys[i]));
                seen |= std::uint64_t{1} << i;
                if (!map.colon() || !read_field(i)) return false;
            }
            if (required) {
                for (std::size_t i = 0; i < form.keys.size(); ++i) {
                    if (!(seen & (std::uint64_t{1} << i))) return r.fail_unplaced(missing_field_message(form.keys[i]));
                }
            }
            return true;
        },
        [&](JsonReader::Seq& seq) {
            for (std::size_t i = 0; i < form.keys.size(); ++i) {
                bool has = false;
                if (!seq.next(has)) return false;
                if (!has) {
                    if (required) return r.fail_unplaced(invalid_length_message(i, form.short_expected));
                    break;
                }
                if (!read_field(i)) return false;
            }
            return true;
        });
}

}  // namespace config

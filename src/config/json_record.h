#pragma once
// A record's JSON form described once: a table with one row per field, in
// field order, giving the field's key and its member. The writer, the reader
// and the equality of the record all go through the table, so the key, the
// position in the array form and the value's form cannot drift apart. How a
// member is written, read and compared follows from its type (json_values.h);
// the defaults are the record's own.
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
#include <type_traits>

#include "base/result.h"
#include "config/json_reader.h"
#include "config/json_values.h"
#include "config/json_writer.h"

namespace config {

// One row: the key, and how the member under it is written (given the
// record's defaults, for a value without a JSON form), read and compared.
template <class Record>
struct Field {
    std::string_view key;
    morlo::Status (*write)(JsonWriter& w, const Record& record, const Record& defaults);
    bool (*read)(JsonReader& r, Record& record);
    bool (*same)(const Record& a, const Record& b);
};

namespace detail {

template <class Member>
struct MemberOf;
template <class Record, class Value>
struct MemberOf<Value Record::*> {
    using record = Record;
};

template <class T>
morlo::Status write_checked(JsonWriter& w, const T& value, const T& fallback) {
    if constexpr (std::is_void_v<decltype(write_value(w, value, fallback))>) {
        write_value(w, value, fallback);
        return {};
    } else {
        return write_value(w, value, fallback);
    }
}

}  // namespace detail

// The row of the field `member` written under `key`.
template <auto member>
constexpr auto field(std::string_view key) {
    using Record = typename detail::MemberOf<decltype(member)>::record;
    return Field<Record>{
        key,
        [](JsonWriter& w, const Record& record, const Record& defaults) {
            return detail::write_checked(w, record.*member, defaults.*member);
        },
        [](JsonReader& r, Record& record) { return read_value(r, record.*member); },
        [](const Record& a, const Record& b) { return same_value(a.*member, b.*member); },
    };
}

// One object with every field in table order.
template <class Record>
morlo::Status write_record(JsonWriter& w, std::type_identity_t<std::span<const Field<Record>>> fields,
                           const Record& record, const Record& defaults) {
    w.begin_object();
    for (const auto& f : fields) {
        w.key(f.key);
        if (auto st = f.write(w, record, defaults); !st) return st;
    }
    w.end_object();
    return {};
}

template <class Record>
bool same_record(std::type_identity_t<std::span<const Field<Record>>> fields, const Record& a, const Record& b) {
    return std::all_of(fields.begin(), fields.end(), [&](const Field<Record>& f) { return f.same(a, b); });
}

template <class Record>
struct RecordForm {
    std::string_view expected;               // "struct CursorConfig"
    std::span<const Field<Record>> fields;   // at most 64
    std::string_view short_expected = {};    // empty: fields have defaults
};

// Reads into `record`, which holds the defaults; on failure it is half read
// and the caller drops it.
template <class Record>
bool read_record(JsonReader& r, const RecordForm<Record>& form, Record& record) {
    const bool required = !form.short_expected.empty();
    const auto fields = form.fields;
    return r.read_struct(
        form.expected,
        [&](JsonReader::Map& map) {
            std::uint64_t seen = 0;
            std::string key;
            for (;;) {
                bool has = false;
                if (!map.next_key(key, has)) return false;
                if (!has) break;
                auto it = std::find_if(fields.begin(), fields.end(),
                                       [&](const Field<Record>& f) { return f.key == key; });
                if (it == fields.end()) {
                    if (!map.colon() || !r.skip_value()) return false;
                    continue;
                }
                auto i = static_cast<std::size_t>(it - fields.begin());
                if (seen & (std::uint64_t{1} << i)) return r.fail_unplaced(duplicate_field_message(it->key));
                seen |= std::uint64_t{1} << i;
                if (!map.colon() || !it->read(r, record)) return false;
            }
            if (required) {
                for (std::size_t i = 0; i < fields.size(); ++i) {
                    if (!(seen & (std::uint64_t{1} << i))) return r.fail_unplaced(missing_field_message(fields[i].key));
                }
            }
            return true;
        },
        [&](JsonReader::Seq& seq) {
            for (std::size_t i = 0; i < fields.size(); ++i) {
                bool has = false;
                if (!seq.next(has)) return false;
                if (!has) {
                    if (required) return r.fail_unplaced(invalid_length_message(i, form.short_expected));
                    break;
                }
                if (!fields[i].read(r, record)) return false;
            }
            return true;
        });
}

}  // namespace config

#pragma once
// Enums written by name: a JSON string holding the variant's name. Read from
// that string or from {"Name": null}; names are case-sensitive and an unknown
// one fails with "unknown variant `{}`, expected one of …" listing every name
// in order.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "config/click_effect.h"
#include "config/design_enums.h"
#include "config/json_reader.h"
#include "config/json_writer.h"

namespace config {

// Any such enum, by its names indexed by value.
template <class Enum, std::size_t N>
void write_enum_name(JsonWriter& w, const std::array<std::string_view, N>& names, Enum value) {
    auto i = static_cast<std::size_t>(value);
    // Values outside the enum are never stored; an empty name keeps the text well-formed.
    w.string(i < N ? names[i] : std::string_view{});
}

template <class Enum, std::size_t N>
bool read_enum_name(JsonReader& r, const std::array<std::string_view, N>& names, Enum& out) {
    std::size_t i = 0;
    if (!r.read_unit_variant(std::span<const std::string_view>(names), i)) return false;
    out = static_cast<Enum>(i);
    return true;
}

void serialize_shape(JsonWriter& w, Shape value);
bool deserialize_shape(JsonReader& r, Shape& out);

void serialize_anim(JsonWriter& w, Anim value);
bool deserialize_anim(JsonReader& r, Anim& out);

void serialize_click_effect(JsonWriter& w, ClickEffect value);
bool deserialize_click_effect(JsonReader& r, ClickEffect& out);

// A hand-drawn design, by id 0 … 65.
void serialize_sig(JsonWriter& w, std::uint8_t id);
bool deserialize_sig(JsonReader& r, std::uint8_t& id);

}  // namespace config

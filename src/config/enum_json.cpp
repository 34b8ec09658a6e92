#include "config/enum_json.h"

#include <array>
#include <span>
#include <string_view>

#include "config/sig_names.h"

namespace config {
namespace {

template <class Enum, std::size_t N>
void write_name(JsonWriter& w, const std::array<std::string_view, N>& names, Enum value) {
    auto i = static_cast<std::size_t>(value);
    // Values outside the enum are never stored; an empty name keeps the text well-formed.
    w.string(i < N ? names[i] : std::string_view{});
}

template <class Enum, std::size_t N>
bool read_name(JsonReader& r, const std::array<std::string_view, N>& names, Enum& out) {
    std::size_t i = 0;
    if (!r.read_unit_variant(std::span<const std::string_view>(names), i)) return false;
    out = static_cast<Enum>(i);
    return true;
}

}  // namespace

void serialize_shape(JsonWriter& w, Shape value) { write_name(w, shape_names, value); }
bool deserialize_shape(JsonReader& r, Shape& out) { return read_name(r, shape_names, out); }

void serialize_anim(JsonWriter& w, Anim value) { write_name(w, anim_names, value); }
bool deserialize_anim(JsonReader& r, Anim& out) { return read_name(r, anim_names, out); }

void serialize_click_effect(JsonWriter& w, ClickEffect value) { write_name(w, clickfx::variant_names, value); }
bool deserialize_click_effect(JsonReader& r, ClickEffect& out) { return read_name(r, clickfx::variant_names, out); }

void serialize_sig(JsonWriter& w, std::uint8_t id) { write_name(w, sig::json_names, id); }
bool deserialize_sig(JsonReader& r, std::uint8_t& id) { return read_name(r, sig::json_names, id); }

}  // namespace config

/*
 * Binds each by-name enum to its table of names: shapes, animations and click-effect kinds from
 * their own headers, hand-drawn designs from sig::json_names. Each pair writes and reads through
 * the same two templates, so a value's JSON name is its table entry at that index.
 */
#include "config/enum_json.h"

#include "config/sig_names.h"

namespace config {

void serialize_shape(JsonWriter& w, Shape value) { write_enum_name(w, shape_names, value); }
bool deserialize_shape(JsonReader& r, Shape& out) { return read_enum_name(r, shape_names, out); }

void serialize_anim(JsonWriter& w, Anim value) { write_enum_name(w, anim_names, value); }
bool deserialize_anim(JsonReader& r, Anim& out) { return read_enum_name(r, anim_names, out); }

void serialize_click_effect(JsonWriter& w, ClickEffect value) { write_enum_name(w, clickfx::variant_names, value); }
bool deserialize_click_effect(JsonReader& r, ClickEffect& out) {
    return read_enum_name(r, clickfx::variant_names, out);
}

void serialize_sig(JsonWriter& w, std::uint8_t id) { write_enum_name(w, sig::json_names, id); }
bool deserialize_sig(JsonReader& r, std::uint8_t& id) { return read_enum_name(r, sig::json_names, id); }

}  // namespace config

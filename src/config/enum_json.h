#pragma once
// Enums written by name: a JSON string holding the variant's name. Read from
// that string or from {"Name": null}; names are case-sensitive and an unknown
// one fails with "unknown variant `{}`, expected one of …" listing every name
// in order.

#include <cstdint>

#include "config/click_effect.h"
#include "config/design_enums.h"
#include "config/json_reader.h"
#include "config/json_writer.h"

namespace config {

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

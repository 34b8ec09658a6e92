#pragma once
// Fx and Motion in JSON.
//
// Fx: an object with the keys form, fill, aura, emblem, edge, tint in this
// order, each the part's name. Read from such an object (any order, unknown
// keys read over, every key required) or from an array of the six names.
//
// Motion: a built-in effect as its name ("Hellfire"); a composed effect as
// {"Fx": {…}}; a hand-drawn design as {"Sig": "Gold"}. Reading also takes
// {"Hellfire": null}. "Fx" or "Sig" alone fails: those variants carry a value.

#include "config/json_reader.h"
#include "config/json_writer.h"
#include "config/motion.h"

namespace config {

void serialize_fx(JsonWriter& w, const Fx& fx);
bool deserialize_fx(JsonReader& r, Fx& out);

void serialize_motion(JsonWriter& w, const Motion& motion);
bool deserialize_motion(JsonReader& r, Motion& out);

}  // namespace config

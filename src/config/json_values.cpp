// The JSON form of each kind of field value.

#include "config/json_values.h"

#include <cmath>

#include "config/cursor_config.h"
#include "config/enum_json.h"
#include "config/motion_json.h"
#include "config/text_encoding.h"

namespace config {

// ---- writing ----------------------------------------------------------------

void write_value(JsonWriter& w, bool value, bool) { w.boolean(value); }
// Writes the fallback only when the value is not finite: +infinity with a default of 1.5 is
// written as 1.5. A fallback that is itself not finite still comes out as null, because f32 writes
// null for it.
void write_value(JsonWriter& w, float value, float fallback) { w.f32(std::isfinite(value) ? value : fallback); }
// The value widens to the writer's 64-bit integer, so every 32-bit value is written exactly.
void write_value(JsonWriter& w, std::uint32_t value, std::uint32_t) { w.integer(value); }
void write_value(JsonWriter& w, const std::string& value, const std::string&) { w.string(value); }

// Writes the channels as four integers in r, g, b, a order, the order read_value(Rgba) reads them
// back in. The fallback is ignored because every colour has a JSON form.
void write_value(JsonWriter& w, Rgba value, Rgba) {
    w.begin_array();
    w.integer(value.r);
    w.integer(value.g);
    w.integer(value.b);
    w.integer(value.a);
    w.end_array();
}

// The fallback is ignored here and in the writers down to Motion; each of those kinds is written
// by its own serializer.
void write_value(JsonWriter& w, Shape value, Shape) { serialize_shape(w, value); }
void write_value(JsonWriter& w, Anim value, Anim) { serialize_anim(w, value); }
void write_value(JsonWriter& w, ClickEffect value, ClickEffect) { serialize_click_effect(w, value); }
// Writes the enum name from the same fx name table that the matching read_value reads it with, so
// a written name reads back as the same value.
void write_value(JsonWriter& w, FxForm value, FxForm) { write_enum_name(w, fx::form_names, value); }
void write_value(JsonWriter& w, FxFill value, FxFill) { write_enum_name(w, fx::fill_names, value); }
void write_value(JsonWriter& w, FxAura value, FxAura) { write_enum_name(w, fx::aura_names, value); }
void write_value(JsonWriter& w, FxEmblem value, FxEmblem) { write_enum_name(w, fx::emblem_names, value); }
void write_value(JsonWriter& w, FxEdge value, FxEdge) { write_enum_name(w, fx::edge_names, value); }
void write_value(JsonWriter& w, FxTint value, FxTint) { write_enum_name(w, fx::tint_names, value); }
void write_value(JsonWriter& w, const Motion& value, const Motion&) { serialize_motion(w, value); }

// An empty list is written as an empty array.
void write_value(JsonWriter& w, const std::vector<std::string>& value, const std::vector<std::string>&) {
    w.begin_array();
    for (const auto& text : value) w.string(text);
    w.end_array();
}

// Each frame becomes one string of eight hex digits per pixel, lowest byte first.
// read_value(std::vector<PixelFrame>) reads these strings back.
void write_value(JsonWriter& w, const std::vector<PixelFrame>& value, const std::vector<PixelFrame>&) {
    w.begin_array();
    for (const auto& frame : value) w.string(frame_to_hex(frame));
    w.end_array();
}

void write_value(JsonWriter& w, const PixelArt& value, const PixelArt&) { value.serialize(w); }

// Whatever Status CursorConfig::serialize returns is passed on unchanged.
morlo::Status write_value(JsonWriter& w, const CursorConfig& value, const CursorConfig&) {
    return value.serialize(w);
}

morlo::Status write_value(JsonWriter& w, const std::optional<std::filesystem::path>& value,
                          const std::optional<std::filesystem::path>&) {
    // An absent path is written as null, which the path reader turns back into an empty optional.
    if (!value) {
        w.null();
        return {};
    }
    auto text = path_to_utf8(*value);
    // When the path cannot be converted, the message goes back to the caller and no string is
    // written.
    if (!text) return morlo::fail("path contains invalid UTF-8 characters");
    w.string(*text);
    return {};
}

// ---- reading ----------------------------------------------------------------

bool read_value(JsonReader& r, bool& out) { return r.read_bool(out); }
bool read_value(JsonReader& r, float& out) { return r.read_f32(out); }
bool read_value(JsonReader& r, std::uint32_t& out) { return r.read_u32(out); }
bool read_value(JsonReader& r, std::string& out) { return r.read_string(out); }

// Reads exactly four elements, each through read_u8. `out` is assigned only after all four are
// read, so a failed read leaves it as it was.
bool read_value(JsonReader& r, Rgba& out) {
    std::array<std::uint8_t, 4> ch{};
    if (!r.read_array<4>("an array of length 4", [&](std::size_t i) { return r.read_u8(ch[i]); })) return false;
    out = Rgba{ch[0], ch[1], ch[2], ch[3]};
    return true;
}

bool read_value(JsonReader& r, Shape& out) { return deserialize_shape(r, out); }
bool read_value(JsonReader& r, Anim& out) { return deserialize_anim(r, out); }
bool read_value(JsonReader& r, ClickEffect& out) { return deserialize_click_effect(r, out); }
bool read_value(JsonReader& r, FxForm& out) { return read_enum_name(r, fx::form_names, out); }
bool read_value(JsonReader& r, FxFill& out) { return read_enum_name(r, fx::fill_names, out); }
bool read_value(JsonReader& r, FxAura& out) { return read_enum_name(r, fx::aura_names, out); }
bool read_value(JsonReader& r, FxEmblem& out) { return read_enum_name(r, fx::emblem_names, out); }
bool read_value(JsonReader& r, FxEdge& out) { return read_enum_name(r, fx::edge_names, out); }
bool read_value(JsonReader& r, FxTint& out) { return read_enum_name(r, fx::tint_names, out); }
bool read_value(JsonReader& r, Motion& out) { return deserialize_motion(r, out); }

bool read_value(JsonReader& r, std::vector<std::string>& out) {
    // The list is cleared inside the callback, so its old contents are replaced rather than
    // appended to. seq.next sets `has` to false at the closing bracket, which ends the loop with
    // success.
    return r.read_seq("a sequence", [&](JsonReader::Seq& seq) {
        out.clear();
        for (;;) {
            bool has = false;
            if (!seq.next(has)) return false;
            if (!has) return true;
            out.emplace_back();
            if (!r.read_string(out.back())) return false;
        }
    });
}

bool read_value(JsonReader& r, std::vector<PixelFrame>& out) {
    std::vector<std::string> texts;
    // If the list itself fails to read, `out` is not touched, because it is cleared only after
    // this step.
    if (!read_value(r, texts)) return false;
    out.clear();
    out.reserve(texts.size());
    for (const auto& text : texts) {
        auto frame = frame_from_hex(text);
        // A bad string fails the whole read, and the error goes through fail_unplaced. Frames
        // decoded before it stay in `out`.
        if (!frame) return r.fail_unplaced(frame.error());
        out.push_back(std::move(frame).value());
    }
    return true;
}

bool read_value(JsonReader& r, PixelArt& out) { return PixelArt::deserialize(r, out); }
bool read_value(JsonReader& r, CursorConfig& out) { return CursorConfig::deserialize(r, out); }

// null resets the optional. Any other value must be a string, reported as "path string" if it is
// not.
bool read_value(JsonReader& r, std::optional<std::filesystem::path>& out) {
    bool was_null = false;
    if (!r.read_null(was_null)) return false;
    if (was_null) {
        out.reset();
        return true;
    }
    std::string text;
    if (!r.read_string(text, "path string")) return false;
    // Converting from UTF-8 has no failure path here, so a string read always yields a path.
    out = path_from_utf8(text);
    return true;
}

// ---- comparing --------------------------------------------------------------

bool same_value(const std::optional<std::filesystem::path>& a, const std::optional<std::filesystem::path>& b) {
    // Two absent paths are equal and one absent path equals nothing. When both are present,
    // same_path decides.
    if (a.has_value() != b.has_value()) return false;
    return !a || same_path(*a, *b);
}

}  // namespace config

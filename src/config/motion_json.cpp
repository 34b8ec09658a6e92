/*
 * Converts Fx and Motion to their JSON forms and back. Fx goes through the generic record writer
 * and reader with one required field per part. A built-in Motion effect is written as a bare name,
 * while Fx and Sig are written as a one-key object around their payload. Reading looks at the
 * first non-blank character to choose between the name form and the object form. In each read,
 * `out` is assigned only after the whole value has been read successfully.
 */
#include "config/motion_json.h"

#include <array>
#include <span>
#include <string_view>

#include "config/enum_json.h"
#include "config/json_record.h"

namespace config {
namespace {

// Every field is required: a composed effect has no defaults.
constexpr std::array fx_fields{
    field<&Fx::form>("form"),
    field<&Fx::fill>("fill"),
    field<&Fx::aura>("aura"),
    field<&Fx::emblem>("emblem"),
    field<&Fx::edge>("edge"),
    field<&Fx::tint>("tint"),
};

constexpr RecordForm<Fx> fx_form{"struct Fx", fx_fields, "struct Fx with 6 elements"};

}  // namespace

void serialize_fx(JsonWriter& w, const Fx& fx) {
    // Every part has a name, so this cannot fail.
    (void)write_record<Fx>(w, fx_fields, fx, Fx{});
}

bool deserialize_fx(JsonReader& r, Fx& out) {
    // Reads into a local so that a failed read leaves `out` unchanged.
    Fx fx;
    if (!read_record(r, fx_form, fx)) return false;
    out = fx;
    return true;
}

void serialize_motion(JsonWriter& w, const Motion& motion) {
    switch (motion.kind) {
        case MotionKind::Fx:
            w.begin_object();
            w.key("Fx");
            serialize_fx(w, motion.fx);
            w.end_object();
            return;
        case MotionKind::Sig:
            w.begin_object();
            w.key("Sig");
            serialize_sig(w, motion.sig);
            w.end_object();
            return;
        default:
            // Built-in effects are written by their JSON name, so BlueFlame becomes "BlueFlame".
            w.string(motion::variant_name(motion.kind));
    }
}

bool deserialize_motion(JsonReader& r, Motion& out) {
    const std::span<const std::string_view> names(motion::variant_names);
    int c = r.parse_whitespace();
    if (c == '"') {
        std::size_t i = 0;
        if (!r.read_variant_name(names, i)) return false;
        auto kind = static_cast<MotionKind>(i);
        // A bare "Fx" or "Sig" fails, because those kinds need a payload that a plain string
        // cannot give.
        if (kind == MotionKind::Fx || kind == MotionKind::Sig) {
            // Placed by the enclosing record once it has finished its token.
            return r.fail_unplaced(invalid_type_message("unit variant", "newtype variant"));
        }
        out = Motion::effect(kind);
        return true;
    }
    if (c == '{') {
        if (!r.enter()) return false;
        r.eat_char();
        std::size_t i = 0;
        Motion m;
        bool ok = r.read_variant_name(names, i) && r.parse_object_colon();
        if (ok) {
            auto kind = static_cast<MotionKind>(i);
            if (kind == MotionKind::Fx) {
                Fx fx;
                ok = deserialize_fx(r, fx);
                m = Motion::of_fx(fx);
            } else if (kind == MotionKind::Sig) {
                std::uint8_t id = 0;
                ok = deserialize_sig(r, id);
                m = Motion::of_sig(id);
            } else {
                // A built-in effect in object form must carry a unit value, as in {"Hellfire":
                // null}.
                ok = r.read_unit();
                m = Motion::effect(kind);
            }
        }
        // leave() runs whether or not the inner read succeeded, which keeps it paired with
        // enter().
        r.leave();
        if (!ok || !r.end_enum_object()) return false;
        out = m;
        return true;
    }
    // A negative character means the input ended where a value was expected.
    if (c < 0) return r.fail_peek(JsonSyntax::EofWhileParsingValue);
    return r.fail_peek(JsonSyntax::ExpectedSomeValue);
}

}  // namespace config

#include "config/motion_json.h"

#include <array>
#include <span>
#include <string_view>

#include "config/enum_json.h"
#include "config/json_record.h"

namespace config {
namespace {

constexpr std::array<std::string_view, 6> fx_keys{"form", "fill", "aura", "emblem", "edge", "tint"};

template <class Enum, std::size_t N>
bool read_part(JsonReader& r, const std::array<std::string_view, N>& names, Enum& out) {
    std::size_t i = 0;
    if (!r.read_unit_variant(std::span<const std::string_view>(names), i)) return false;
    out = static_cast<Enum>(i);
    return true;
}

}  // namespace

void serialize_fx(JsonWriter& w, const Fx& fx) {
    w.begin_object();
    w.key("form");
    w.string(fx::name(fx.form));
    w.key("fill");
    w.string(fx::name(fx.fill));
    w.key("aura");
    w.string(fx::name(fx.aura));
    w.key("emblem");
    w.string(fx::name(fx.emblem));
    w.key("edge");
    w.string(fx::name(fx.edge));
    w.key("tint");
    w.string(fx::name(fx.tint));
    w.end_object();
}

bool deserialize_fx(JsonReader& r, Fx& out) {
    Fx fx;
    const RecordForm form{"struct Fx", fx_keys, "struct Fx with 6 elements"};
    bool ok = read_record(r, form, [&](std::size_t field) {
        switch (field) {
            case 0: return read_part(r, fx::form_names, fx.form);
            case 1: return read_part(r, fx::fill_names, fx.fill);
            case 2: return read_part(r, fx::aura_names, fx.aura);
            case 3: return read_part(r, fx::emblem_names, fx.emblem);
            case 4: return read_part(r, fx::edge_names, fx.edge);
            default: return read_part(r, fx::tint_names, fx.tint);
        }
    });
    if (ok) out = fx;
    return ok;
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
                ok = r.read_unit();
                m = Motion::effect(kind);
            }
        }
        r.leave();
        if (!ok || !r.end_enum_object()) return false;
        out = m;
        return true;
    }
    if (c < 0) return r.fail_peek(JsonSyntax::EofWhileParsingValue);
    return r.fail_peek(JsonSyntax::ExpectedSomeValue);
}

}  // namespace config

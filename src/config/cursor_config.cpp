// CursorConfig: writing, reading and design equality.

#include "config/cursor_config.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "config/enum_json.h"
#include "config/json_record.h"
#include "config/motion_json.h"
#include "config/text_encoding.h"

namespace config {
namespace {

constexpr std::array<std::string_view, 22> cursor_keys{
    "shape",          "size",       "rotation",   "fill",       "gradient",   "fill2",
    "outline",        "outline_width", "thickness", "shadow",   "shadow_opacity", "glow",
    "glow_color",     "glow_size",  "anim",       "motion",     "anim_speed", "anim_hue",
    "art",            "image_path", "image_hotspot", "image_cutout",
};

void write_rgba(JsonWriter& w, Rgba c) {
    w.begin_array();
    w.integer(c.r);
    w.integer(c.g);
    w.integer(c.b);
    w.integer(c.a);
    w.end_array();
}

bool read_rgba(JsonReader& r, Rgba& c) {
    std::array<std::uint8_t, 4> ch{};
    if (!r.read_array<4>("an array of length 4", [&](std::size_t i) { return r.read_u8(ch[i]); })) return false;
    c = Rgba{ch[0], ch[1], ch[2], ch[3]};
    return true;
}

// Infinity or NaN would be written as null, which no float field accepts:
// the file would stop reading back and the saved settings would be lost.
float finite_or(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

// Reads `null` as none, anything else with `read`.
template <class T, class Read>
bool read_optional(JsonReader& r, std::optional<T>& out, Read&& read) {
    bool was_null = false;
    if (!r.read_null(was_null)) return false;
    if (was_null) {
        out.reset();
        return true;
    }
    T value{};
    if (!read(value)) return false;
    out = std::move(value);
    return true;
}

bool same_motion(const std::optional<Motion>& a, const std::optional<Motion>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || *a == *b;
}

// The parts of a path that count for equality.
struct PathParts {
    char drive = 0;  // upper-case letter of a "C:" prefix
    bool rooted = false;
    std::vector<std::string> parts;

    bool operator==(const PathParts&) const = default;
};

PathParts split_path(const std::string& text) {
    PathParts out;
    std::size_t i = 0;
    if (text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':') {
        out.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        i = 2;
    }
    auto is_sep = [](char c) { return c == '/' || c == '\\'; };
    if (i < text.size() && is_sep(text[i])) out.rooted = true;
    bool first = true;
    while (i < text.size()) {
        while (i < text.size() && is_sep(text[i])) ++i;
        std::size_t start = i;
        while (i < text.size() && !is_sep(text[i])) ++i;
        if (i == start) break;
        std::string part = text.substr(start, i - start);
        // A leading "." of a relative path still counts ("./a" is not "a").
        bool keep_dot = first && !out.rooted && out.drive == 0;
        first = false;
        if (part == "." && !keep_dot) continue;
        out.parts.push_back(std::move(part));
    }
    return out;
}

}  // namespace

bool same_path(const std::filesystem::path& a, const std::filesystem::path& b) {
    auto ta = path_to_utf8(a);
    auto tb = path_to_utf8(b);
    // A path without a text form can only equal the very same path.
    if (!ta || !tb) return a.native() == b.native();
    return split_path(*ta) == split_path(*tb);
}

bool CursorConfig::eq(const CursorConfig& o) const {
    if (image_path.has_value() != o.image_path.has_value()) return false;
    if (image_path && !same_path(*image_path, *o.image_path)) return false;
    return shape == o.shape && size == o.size && rotation == o.rotation && fill == o.fill &&
           gradient == o.gradient && fill2 == o.fill2 && outline == o.outline &&
           outline_width == o.outline_width && thickness == o.thickness && shadow == o.shadow &&
           shadow_opacity == o.shadow_opacity && glow == o.glow && glow_color == o.glow_color &&
           glow_size == o.glow_size && anim == o.anim && same_motion(motion, o.motion) &&
           anim_speed == o.anim_speed && anim_hue == o.anim_hue && art == o.art &&
           image_hotspot[0] == o.image_hotspot[0] && image_hotspot[1] == o.image_hotspot[1] &&
           image_cutout == o.image_cutout;
}

morlo::Status CursorConfig::serialize(JsonWriter& w) const {
    std::optional<std::string> path_text;
    if (image_path) {
        path_text = path_to_utf8(*image_path);
        if (!path_text) return morlo::fail("path contains invalid UTF-8 characters");
    }
    const CursorConfig defaults;
    w.begin_object();
    w.key("shape");
    serialize_shape(w, shape);
    w.key("size");
    w.f32(finite_or(size, defaults.size));
    w.key("rotation");
    w.f32(finite_or(rotation, defaults.rotation));
    w.key("fill");
    write_rgba(w, fill);
    w.key("gradient");
    w.boolean(gradient);
    w.key("fill2");
    write_rgba(w, fill2);
    w.key("outline");
    write_rgba(w, outline);
    w.key("outline_width");
    w.f32(finite_or(outline_width, defaults.outline_width));
    w.key("thickness");
    w.f32(finite_or(thickness, defaults.thickness));
    w.key("shadow");
    w.boolean(shadow);
    w.key("shadow_opacity");
    w.f32(finite_or(shadow_opacity, defaults.shadow_opacity));
    w.key("glow");
    w.boolean(glow);
    w.key("glow_color");
    write_rgba(w, glow_color);
    w.key("glow_size");
    w.f32(finite_or(glow_size, defaults.glow_size));
    w.key("anim");
    if (anim) serialize_anim(w, *anim);
    else w.null();
    w.key("motion");
    if (motion) serialize_motion(w, *motion);
    else w.null();
    w.key("anim_speed");
    w.f32(finite_or(anim_speed, defaults.anim_speed));
    w.key("anim_hue");
    w.f32(finite_or(anim_hue, defaults.anim_hue));
    w.key("art");
    if (art) art->serialize(w);
    else w.null();
    w.key("image_path");
    if (path_text) w.string(*path_text);
    else w.null();
    w.key("image_hotspot");
    w.begin_array();
    w.f32(finite_or(image_hotspot[0], defaults.image_hotspot[0]));
    w.f32(finite_or(image_hotspot[1], defaults.image_hotspot[1]));
    w.end_array();
    w.key("image_cutout");
    w.boolean(image_cutout);
    w.end_object();
    return {};
}

bool CursorConfig::deserialize(JsonReader& r, CursorConfig& out) {
    CursorConfig c;
    const RecordForm form{"struct CursorConfig", cursor_keys};
    bool ok = read_record(r, form, [&](std::size_t field) {
        switch (field) {
            case 0: return deserialize_shape(r, c.shape);
            case 1: return r.read_f32(c.size);
            case 2: return r.read_f32(c.rotation);
            case 3: return read_rgba(r, c.fill);
            case 4: return r.read_bool(c.gradient);
            case 5: return read_rgba(r, c.fill2);
            case 6: return read_rgba(r, c.outline);
            case 7: return r.read_f32(c.outline_width);
            case 8: return r.read_f32(c.thickness);
            case 9: return r.read_bool(c.shadow);
            case 10: return r.read_f32(c.shadow_opacity);
            case 11: return r.read_bool(c.glow);
            case 12: return read_rgba(r, c.glow_color);
            case 13: return r.read_f32(c.glow_size);
            case 14: return read_optional(r, c.anim, [&](Anim& a) { return deserialize_anim(r, a); });
            case 15: return read_optional(r, c.motion, [&](Motion& m) { return deserialize_motion(r, m); });
            case 16: return r.read_f32(c.anim_speed);
            case 17: return r.read_f32(c.anim_hue);
            case 18: return read_optional(r, c.art, [&](PixelArt& a) { return PixelArt::deserialize(r, a); });
            case 19:
                return read_optional(r, c.image_path, [&](std::filesystem::path& p) {
                    std::string text;
                    if (!r.read_string(text, "path string")) return false;
                    p = path_from_utf8(text);
                    return true;
                });
            case 20:
                return r.read_array<2>("an array of length 2",
                                       [&](std::size_t i) { return r.read_f32(c.image_hotspot[i]); });
            default: return r.read_bool(c.image_cutout);
        }
    });
    if (ok) out = std::move(c);
    return ok;
}

morlo::Result<std::string> cursor_to_json(const CursorConfig& config) {
    JsonWriter w(JsonLayout::Pretty);
    if (auto st = config.serialize(w); !st) return morlo::fail(st.error());
    return w.take();
}

morlo::Result<CursorConfig> cursor_from_json(std::string_view text) {
    if (!is_utf8(text)) return morlo::fail("stream did not contain valid UTF-8");
    JsonReader r(text);
    CursorConfig c;
    if (!CursorConfig::deserialize(r, c) || !r.end()) return morlo::fail(r.error_text());
    return c;
}

}  // namespace config

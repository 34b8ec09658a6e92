// CursorConfig: writing, reading and design equality.

#include "config/cursor_config.h"

#include <array>
#include <cctype>
#include <utility>
#include <vector>

#include "config/json_record.h"
#include "config/text_encoding.h"

namespace config {
namespace {

// The parts of a path that count for equality.
struct PathParts {
    char drive = 0;  // upper-case letter of a "C:" prefix
    // Set when a separator follows the drive prefix, or opens the text when there is none, so
    // "C:a" and "C:\a" differ.
    bool rooted = false;
    // Names between separators, in order; ".." stays as written and is never folded.
    std::vector<std::string> parts;

    bool operator==(const PathParts&) const = default;
};

// Walks the text once: an optional drive prefix, then runs of separators and names. "C:\x\.\y\"
// and "c:/x/y" both give drive 'C', rooted, parts {x, y}.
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
        // Only reached at the end of the text, once trailing separators have been skipped.
        if (i == start) break;
        std::string part = text.substr(start, i - start);
        // A leading "." of a relative path still counts ("./a" is not "a").
        bool keep_dot = first && !out.rooted && out.drive == 0;
        first = false;
        // Any other "." is dropped, so "a/./b" gives {a, b}.
        if (part == "." && !keep_dot) continue;
        out.parts.push_back(std::move(part));
    }
    return out;
}

// The fields in the order the file writes them and the array form lists them.
constexpr std::array cursor_fields{
    field<&CursorConfig::shape>("shape"),
    field<&CursorConfig::size>("size"),
    field<&CursorConfig::rotation>("rotation"),
    field<&CursorConfig::fill>("fill"),
    field<&CursorConfig::gradient>("gradient"),
    field<&CursorConfig::fill2>("fill2"),
    field<&CursorConfig::outline>("outline"),
    field<&CursorConfig::outline_width>("outline_width"),
    field<&CursorConfig::thickness>("thickness"),
    field<&CursorConfig::shadow>("shadow"),
    field<&CursorConfig::shadow_opacity>("shadow_opacity"),
    field<&CursorConfig::glow>("glow"),
    field<&CursorConfig::glow_color>("glow_color"),
    field<&CursorConfig::glow_size>("glow_size"),
    field<&CursorConfig::anim>("anim"),
    field<&CursorConfig::motion>("motion"),
    field<&CursorConfig::anim_speed>("anim_speed"),
    field<&CursorConfig::anim_hue>("anim_hue"),
    field<&CursorConfig::art>("art"),
    field<&CursorConfig::image_path>("image_path"),
    field<&CursorConfig::image_hotspot>("image_hotspot"),
    field<&CursorConfig::image_cutout>("image_cutout"),
};
// Pins the list to the 22 keys the header promises; a new member needs an entry here and a new
// count.
static_assert(cursor_fields.size() == 22);

// Reading goes through this form; writing and equality take the field list directly.
constexpr RecordForm<CursorConfig> cursor_form{"struct CursorConfig", cursor_fields};

}  // namespace

bool same_path(const std::filesystem::path& a, const std::filesystem::path& b) {
    auto ta = path_to_utf8(a);
    auto tb = path_to_utf8(b);
    // A path without a text form can only equal the very same path.
    if (!ta || !tb) return a.native() == b.native();
    return split_path(*ta) == split_path(*tb);
}

// Compares field by field over cursor_fields, so a field added to that list takes part in writing,
// reading and equality alike.
bool CursorConfig::eq(const CursorConfig& o) const { return same_record<CursorConfig>(cursor_fields, *this, o); }

morlo::Status CursorConfig::serialize(JsonWriter& w) const {
    // The fresh default record supplies the value written in place of a float that is not finite.
    return write_record<CursorConfig>(w, cursor_fields, *this, CursorConfig{});
}

bool CursorConfig::deserialize(JsonReader& r, CursorConfig& out) {
    // Reads into a local so that on failure `out` keeps what it held.
    CursorConfig c;
    if (!read_record(r, cursor_form, c)) return false;
    out = std::move(c);
    return true;
}

morlo::Result<std::string> cursor_to_json(const CursorConfig& config) {
    JsonWriter w(JsonLayout::Pretty);
    if (auto st = config.serialize(w); !st) return morlo::fail(st.error());
    return w.take();
}

morlo::Result<CursorConfig> cursor_from_json(std::string_view text) {
    // Checked before any parsing, so text that is not UTF-8 gets this message rather than a reader
    // error.
    if (!is_utf8(text)) return morlo::fail("stream did not contain valid UTF-8");
    JsonReader r(text);
    CursorConfig c;
    // Anything but whitespace after the design fails through r.end(); both failures report the
    // reader's error text.
    if (!CursorConfig::deserialize(r, c) || !r.end()) return morlo::fail(r.error_text());
    return c;
}

}  // namespace config

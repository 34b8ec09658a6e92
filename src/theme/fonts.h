#pragma once
// The interface's typefaces: which font files make up each family, and the
// toolkit fonts baked from them.
//
// A family is an ordered fallback list of font names: a character missing in
// the first font is looked for in the next. "ui" and "ui-bold" come from the
// system's font files, "icons" is built into the program and "builtin" is
// the toolkit's own font.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/font_files.h"

struct ImFont;
struct ImFontAtlas;

namespace theme {

inline constexpr const char* ui_font = "ui";
inline constexpr const char* ui_bold_font = "ui-bold";
inline constexpr const char* icon_font = "icons";
inline constexpr const char* builtin_font = "builtin";

// The system's files standing in for the interface's regular, semi-bold and
// bold faces, where the door finds them.
using platform::FontFiles;
using platform::system_font_files;

using FontBytes = std::vector<std::uint8_t>;
using ReadFont = std::function<std::optional<FontBytes>(const std::filesystem::path&)>;

// The largest font file read; the system's are a few MiB.
inline constexpr std::uint64_t max_font_file_bytes = std::uint64_t(64) << 20;

// Whether the toolkit can open `bytes` as a font (the first font of a
// collection): a known kind of font file whose tables lie inside it.
bool opens_as_font(std::span<const std::uint8_t> bytes);

// A whole file, or none when it cannot be read, is no regular file, is
// larger than max_font_file_bytes or does not open as a font.
std::optional<FontBytes> read_font_file(const std::filesystem::path& path);

struct FontSet {
    std::map<std::string, FontBytes> files;  // "ui" and "ui-bold" when they could be read
    std::vector<std::string> proportional;
    std::vector<std::string> bold;
};

// The families, built from whichever files can be read. Never fails: without
// any file the toolkit's own font serves every family.
FontSet plan_font_set(const FontFiles& files, const ReadFont& read);

enum class Family : std::uint8_t { Proportional, Bold, Monospace };

// Text styles: the size in points and the family of each.
struct TextStyle {
    Family family;
    float size;
};
inline constexpr TextStyle heading{Family::Bold, 20.0f};
inline constexpr TextStyle body{Family::Proportional, 14.0f};
inline constexpr TextStyle button{Family::Proportional, 14.0f};
inline constexpr TextStyle small{Family::Proportional, 12.0f};
inline constexpr TextStyle monospace{Family::Monospace, 13.0f};

// Bakes every family at the sizes the interface uses into the atlas, the
// body style first so that it is the toolkit's default font. Pictures are
// made at pixels_per_point times the point size so that text stays sharp on
// dense displays.
void bake_fonts(ImFontAtlas& atlas, FontSet set, float pixels_per_point);

// The baked font of the family nearest the size (callers that draw text
// themselves pass the exact size along). Null before bake_fonts.
ImFont* font(Family family, float size);

}  // namespace theme

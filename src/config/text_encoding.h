#pragma once
// UTF-8 checks and the text form of file-system paths in the JSON files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace config {

// Appends one code point (at most U+10FFFF) in UTF-8.
void append_utf8(std::string& out, std::uint32_t code_point);

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool is_utf8(std::string_view bytes);

// A path as UTF-8 text; none when the path is not valid Unicode.
std::optional<std::string> path_to_utf8(const std::filesystem::path& path);

// The path as UTF-8 text for people to read: whatever is not valid Unicode
// shows as U+FFFD, one for each byte (or lone surrogate) that is not.
std::string path_to_utf8_lossy(const std::filesystem::path& path);

// The path named by UTF-8 text.
std::filesystem::path path_from_utf8(std::string_view text);

}  // namespace config

#pragma once
// The text form of file-system paths: what a path is made of is the
// system's (UTF-16 on Windows, bytes elsewhere), so the door turns it into
// the UTF-8 the program's files and messages hold.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// A path as UTF-8 text; none when the path is not valid Unicode (a lone
// surrogate on Windows, bytes that are no UTF-8 elsewhere).
std::optional<std::string> path_to_utf8(const std::filesystem::path& path);

// The path as UTF-8 text for people to read: whatever is not valid Unicode
// shows as U+FFFD, one for each byte (or lone surrogate) that is not.
std::string path_to_utf8_lossy(const std::filesystem::path& path);

}  // namespace platform

#pragma once
// Whole-file reads and crash-safe writes for the user's files in the
// settings folder.

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "base/result.h"

namespace library {

// The file's bytes, or the system error that stopped the read: a missing
// file gives std::errc::no_such_file_or_directory, a folder is unreadable.
struct FileRead {
    std::string bytes;
    std::error_code error;
};
FileRead read_whole_file(const std::filesystem::path& path);

// Writes `text` to a temporary file beside `path` and renames it over `path`,
// so the file is always either the old content or the new one. The failure
// text is the system's message with its error number; the temporary file is
// removed on failure.
morlo::Status write_file_atomically(const std::filesystem::path& path, std::string_view text);

}  // namespace library

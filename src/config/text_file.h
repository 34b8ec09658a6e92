#pragma once
// Whole-file reading and replacing for the program's JSON files. Failures
// carry the system's text: "{message} (os error {n})".

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"

namespace config {

// The file's bytes, which must be UTF-8 ("stream did not contain valid UTF-8"
// otherwise).
morlo::Result<std::string> read_text_file(const std::filesystem::path& file);

// The same for a file that may be of any size: one of more than `max_bytes`
// fails with "the file is too large" before it is read whole.
morlo::Result<std::string> read_text_file(const std::filesystem::path& file, std::uintmax_t max_bytes);

// Writes `text` to a temporary file beside `file` and renames it over `file`:
// a crash or a full disk leaves either the old or the new content, never a
// mix. The folder must exist.
morlo::Status replace_file(const std::filesystem::path& file, std::string_view text);

}  // namespace config

#pragma once
// Whole-file reading and replacing for the program's JSON files (settings,
// the editor draft, saved cursors, design files). Failures carry the system's
// text: "{message} (os error {n})", or the door's own for a file that is not
// a regular file or is too large.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"

namespace config {

// The most a record file may hold. The largest record the program writes, a
// design with 256 frames of 256 × 256 pixels as hexadecimal text, is 128 MiB
// and a little more, so no file the program wrote is ever refused.
inline constexpr std::uint64_t max_record_file_bytes = std::uint64_t(256) << 20;

// The file's bytes, which must be UTF-8 ("stream did not contain valid UTF-8"
// otherwise).
morlo::Result<std::string> read_text_file(const std::filesystem::path& file);

// The same with a cap of its own: a file of more than `max_bytes` fails with
// "\"{name}\" is too large (over {n} MiB)" before it is read.
morlo::Result<std::string> read_text_file(const std::filesystem::path& file, std::uint64_t max_bytes);

// True when the file does not exist (as opposed to existing but unreadable).
bool is_missing_file(const std::filesystem::path& file);

// Writes `text` to a temporary file beside `file` and renames it over `file`:
// a crash or a full disk leaves either the old or the new content, never a
// mix. The folder must exist.
morlo::Status replace_file(const std::filesystem::path& file, std::string_view text);

}  // namespace config

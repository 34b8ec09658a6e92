#pragma once
// Whole files in and out: the only way the program reads a file whole or
// replaces one. A read opens the file once, makes sure it is a regular file
// (not a device, pipe or folder) and no larger than the caller's cap, and only
// then reads it; a write goes to a temporary file beside the target and is
// renamed over it, so the target always holds the old content or the new.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"

namespace platform {

// The file's bytes. Errors: the system's text ("{message} (os error {n})",
// also for a folder),
// "\"{name}\" is not a regular file", "\"{name}\" is too large (over {n}
// MiB)", or "out of memory"; {name} is the file's name without its folder.
morlo::Result<std::string> read_whole_file(const std::filesystem::path& file, std::uint64_t max_bytes);

// True when the failure of read_whole_file was that the file does not exist.
bool is_missing_file(const std::filesystem::path& file);

// Writes `bytes` to "{file}.tmp", flushes it to the disk and renames it over
// `file`. The folder must exist. Errors carry the system's text; the
// temporary file is removed on failure (one left by a killed program is
// replaced by the next write).
morlo::Status replace_file(const std::filesystem::path& file, std::string_view bytes);

}  // namespace platform

#pragma once
// Whole files in and out: the only way the program reads a file whole or
// replaces one. A read opens the file once, makes sure it is a regular file
// (not a device, pipe or folder) and no larger than the caller's cap, and only
// then reads it; a write goes to a temporary file beside the target and is
// renamed over it, so the target always holds the old content or the new.

#include <chrono>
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

// Writes `bytes` to a temporary file of its own beside `file` (created
// exclusively, so no other writer, in this process or another, ever shares
// it), flushes it to the disk and renames it over `file`. Two writers of one
// file at once both succeed; the last rename wins and the file always holds
// one whole version. The folder must exist. Errors carry the system's text;
// the temporary file is removed on failure. One left by a killed program
// stays until remove_stale_temporary_files finds it.
morlo::Status replace_file(const std::filesystem::path& file, std::string_view bytes);

// The name of replace_file's temporary files: ".morlo-{process}-{count}.tmp".
std::string temporary_file_name(std::uint32_t process_id, std::uint64_t count);

// True for a name replace_file gives its temporary files, and for
// "{name}.tmp" beside a ".json", ".ani" or ".cur" file or the stand-in's
// "run-key", which earlier versions of the program used.
bool is_temporary_file_name(const std::filesystem::path& name);

// Removes the temporary files of replace_file that a killed program left in
// `folder` (not in folders below it): regular files with such a name, last
// written more than `min_age` ago, so that a writer still at work is never
// disturbed. Failures are ignored; the file is tried again at the next start.
// Returns how many were removed.
int remove_stale_temporary_files(const std::filesystem::path& folder, std::chrono::seconds min_age);

}  // namespace platform

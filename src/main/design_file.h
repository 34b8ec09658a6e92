#pragma once
// The design file: one design as pretty JSON in a "Morlo cursor" file, the
// exchange format of "Export" and "Import". The texts returned are the status
// messages the buttons show.

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/result.h"
#include "config/cursor_config.h"
#include "platform/file_dialog.h"

namespace app {

inline constexpr const char* design_file_name = "my-cursor.json";

// Larger than any design the program writes (256 frames of 256 × 256 pixels
// as hexadecimal text come to about 128 MiB); a file beyond it is refused
// before it is read.
inline constexpr std::uintmax_t design_file_limit = std::uintmax_t{256} << 20;

platform::FileFilter design_file_filter();

// The design in the file: every failure is "Import failed: {}" with the
// system's text, "the file is too large", the reader's message, or the
// reason an image on another machine or a device is refused.
morlo::Result<config::CursorConfig> import_design(const std::filesystem::path& file);

// Writes the design, creating the file or replacing it. "Saved {path}", or
// "Export failed: {}" with the system's text (or the writer's, for an image
// path that is not valid Unicode).
morlo::Result<std::string> export_design(const config::CursorConfig& design, const std::filesystem::path& file);

}  // namespace app

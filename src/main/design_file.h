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

platform::FileFilter design_file_filter();

// The design in the file: every failure is "Import failed: {}" with the
// system's text, "\"{name}\" is not a regular file", "\"{name}\" is too
// large (over 256 MiB)" (the cap of every record file), the reader's message, or the
// reason an image on another machine or a device is refused.
morlo::Result<config::CursorConfig> import_design(const std::filesystem::path& file);

// Writes the design, creating the file or replacing it. "Saved {path}", or
// "Export failed: {}" with the system's text (or the writer's, for an image
// path that is not valid Unicode).
morlo::Result<std::string> export_design(const config::CursorConfig& design, const std::filesystem::path& file);

}  // namespace app

#pragma once
// The system's dialog for choosing a file to open. On Windows the common
// item dialog; the Linux stand-in runs zenity as a separate process.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One named entry of the dialog's type list, with the extensions it shows
// (without the dot, for example "png").
struct FileFilter {
    std::string name;
    std::vector<std::string> extensions;
};

// Asks the user for one existing file. None when the user cancelled or no
// dialog could be shown: either way nothing was chosen. Blocks until the
// dialog closes.
std::optional<std::filesystem::path> choose_file_to_open(const FileFilter& filter);

}  // namespace platform

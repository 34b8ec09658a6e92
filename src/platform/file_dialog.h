#pragma once
// The system's dialogs for choosing a file to open or to save to. On Windows
// the common item dialogs; the Linux stand-in runs zenity as a separate
// process.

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

// Asks the user where to save, suggesting the file name; the dialog itself
// asks before an existing file is replaced. None when the user cancelled or
// no dialog could be shown. Blocks until the dialog closes.
std::optional<std::filesystem::path> choose_file_to_save(const FileFilter& filter, const std::string& suggested_name);

}  // namespace platform

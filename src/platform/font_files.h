#pragma once
// The system's own typefaces that the interface is set in.

#include <filesystem>

namespace platform {

// The system's files standing in for the interface's regular, semi-bold and
// bold faces; any of them may be missing.
struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path semibold;
    std::filesystem::path bold;
};

FontFiles system_font_files();

// Windows' interface faces in the fonts folder the system reports. Without a
// folder there are no files: a bare file name would be looked for in the
// working folder.
FontFiles windows_font_files(const std::filesystem::path& fonts_folder);

}  // namespace platform

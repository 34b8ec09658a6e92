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

}  // namespace platform

/*
 * Builds Windows' three interface face paths by joining fixed file names onto the given fonts
 * folder.
 */
#include "platform/font_files.h"

namespace platform {

FontFiles windows_font_files(const std::filesystem::path& fonts_folder) {
    if (fonts_folder.empty()) return {};
    return {fonts_folder / "segoeui.ttf", fonts_folder / "seguisb.ttf", fonts_folder / "segoeuib.ttf"};
}

}  // namespace platform

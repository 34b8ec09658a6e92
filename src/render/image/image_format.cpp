/*
 * Maps a lower-case file extension to its picture format by a linear search of a fixed seven-entry
 * table; both "jpg" and "jpeg" name JPEG.
 */
#include "render/image/image_format.h"

#include <array>
#include <utility>

namespace render {

const ImageFormat* format_for_extension(std::string_view extension) {
    static const std::array<std::pair<std::string_view, const ImageFormat*>, 7> table = {{
        {"png", &png_format},
        {"jpg", &jpeg_format},
        {"jpeg", &jpeg_format},
        {"bmp", &bmp_format},
        {"gif", &gif_format},
        {"webp", &webp_format},
        {"ico", &ico_format},
    }};
    // The match is exact and case-sensitive, so "PNG" finds nothing.
    for (const auto& [ext, format] : table)
        if (ext == extension) return format;
    return nullptr;
}

}  // namespace render

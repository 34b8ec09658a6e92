/*
 * Builds a path from UTF-8 text through a std::u8string copy.
 */
#include "config/text_encoding.h"

namespace config {

std::filesystem::path path_from_utf8(std::string_view text) {
    std::u8string u8(text.begin(), text.end());
    return std::filesystem::path(u8);
}

}  // namespace config

#include "main/image_location.h"

#include <string>

#include "config/text_encoding.h"

namespace app {
namespace {

template <class C>
bool separator(C c) {
    return c == C('\\') || c == C('/');
}

// Read on the path's own characters: UTF-16 on Windows, bytes elsewhere.
template <class C>
bool names_share_or_device(const std::basic_string<C>& text) {
    // Two leading separators start every share and the "\\.\" and "\\?\" prefixes.
    if (text.size() >= 2 && separator(text[0]) && separator(text[1])) return true;
    return text.size() >= 4 && separator(text[0]) && text[1] == C('?') && text[2] == C('?') && separator(text[3]);
}

}  // namespace

morlo::Status check_image_location(const std::filesystem::path& path) {
    if (!names_share_or_device(path.native())) return {};
    const std::string shown = config::path_to_utf8(path).value_or("(a path that is not valid Unicode)");
    return morlo::fail("Images on network shares or devices can't be used: " + shown);
}

}  // namespace app

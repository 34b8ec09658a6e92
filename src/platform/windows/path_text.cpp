#include "platform/path_text.h"

#include <cstdint>

#include "base/utf8.h"

namespace platform {

namespace {

// Windows paths are UTF-16 and may hold lone surrogates, which have no UTF-8
// form: none for the first one, or U+FFFD in its place when `lossy`.
std::optional<std::string> utf16_to_utf8(const std::wstring& w, bool lossy) {
    std::string out;
    for (std::size_t i = 0; i < w.size(); ++i) {
        std::uint32_t cp = static_cast<std::uint16_t>(w[i]);
        const bool high = cp >= 0xD800 && cp <= 0xDBFF;
        const std::uint32_t lo = high && i + 1 < w.size() ? static_cast<std::uint16_t>(w[i + 1]) : 0;
        if (high && lo >= 0xDC00 && lo <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            if (!lossy) return std::nullopt;
            cp = 0xFFFD;
        }
        morlo::append_utf8(out, cp);
    }
    return out;
}

}  // namespace

std::optional<std::string> path_to_utf8(const std::filesystem::path& path) {
    return utf16_to_utf8(path.native(), false);
}

std::string path_to_utf8_lossy(const std::filesystem::path& path) { return *utf16_to_utf8(path.native(), true); }

}  // namespace platform

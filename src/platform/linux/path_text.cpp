#include "platform/path_text.h"

#include "base/utf8.h"

namespace platform {

// A path is bytes; only a UTF-8 one can be written as text.
std::optional<std::string> path_to_utf8(const std::filesystem::path& path) {
    const std::string& bytes = path.native();
    if (!morlo::is_utf8(bytes)) return std::nullopt;
    return bytes;
}

std::string path_to_utf8_lossy(const std::filesystem::path& path) {
    const std::string& bytes = path.native();
    std::string out;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = morlo::utf8_sequence_length(bytes, i);
        if (n == 0) {
            morlo::append_utf8(out, 0xFFFD);
            ++i;
        } else {
            out.append(bytes, i, n);
            i += n;
        }
    }
    return out;
}

}  // namespace platform

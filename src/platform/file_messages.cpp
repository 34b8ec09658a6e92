/*
 * Builds error texts that name a file by its last path component in double quotes.
 */
#include "platform/file_messages.h"

namespace platform {
namespace {

std::string quoted_name(const std::filesystem::path& file) {
    // u8string yields UTF-8, and copying its units into std::string keeps those bytes as they are.
    const std::u8string name = file.filename().u8string();
    return "\"" + std::string(name.begin(), name.end()) + "\"";
}

}  // namespace

std::string not_regular_file_text(const std::filesystem::path& file) {
    return quoted_name(file) + " is not a regular file";
}

std::string file_too_large_text(const std::filesystem::path& file, std::uint64_t max_bytes) {
    const std::uint64_t mib = std::uint64_t(1) << 20;
    // Example: a cap of 268435456 reads "256 MiB"; a cap of 1000 reads "1000 bytes".
    const std::string limit =
        max_bytes % mib == 0 ? std::to_string(max_bytes / mib) + " MiB" : std::to_string(max_bytes) + " bytes";
    return quoted_name(file) + " is too large (over " + limit + ")";
}

}  // namespace platform

#pragma once
// The messages of files.h that both systems' implementations share.

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// "\"{name}\" is not a regular file"
std::string not_regular_file_text(const std::filesystem::path& file);
// "\"{name}\" is too large (over {n} MiB)", or "… {n} bytes)" for a cap that
// is no whole number of MiB
std::string file_too_large_text(const std::filesystem::path& file, std::uint64_t max_bytes);

}  // namespace platform

#pragma once
// A whole file read into memory, or the system's message for why not.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "base/result.h"

namespace render {

// The error text is the system's own ("{message} (os error {n})"), no prefix.
morlo::Result<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& path);

}  // namespace render

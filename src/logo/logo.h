#pragma once
// The program's square logo (the window icon) and its wordmark (the top of the
// navigation panel), built into the program as PNG data.

#include <cstdint>
#include <vector>

namespace logo {

struct Picture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, row-major
};

// The logo resized to side × side.
std::vector<std::uint8_t> app_icon(std::uint32_t side);

// The wordmark at the given height, its width in proportion.
Picture wordmark(std::uint32_t height);

}  // namespace logo

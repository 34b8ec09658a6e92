#pragma once
// Where a frame's picture lies: its content box and the tip of an arrow.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace adjust {

// Inclusive cell bounds.
struct Bounds {
    std::uint32_t min_x = 0;
    std::uint32_t min_y = 0;
    std::uint32_t max_x = 0;
    std::uint32_t max_y = 0;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// The smallest box holding every pixel with alpha above 20; none when the
// frame has no such pixel.
std::optional<Bounds> content_bounds(std::span<const std::uint32_t> frame, std::uint32_t w, std::uint32_t h);

// The tip of an arrow: of the pixels with alpha above 110, the one with the
// smallest x + y, the higher one on a tie. None when no pixel qualifies.
std::optional<std::array<std::uint32_t, 2>> find_tip(std::span<const std::uint32_t> frame, std::uint32_t w,
                                                      std::uint32_t h);

}  // namespace adjust

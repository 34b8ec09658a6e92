#pragma once
// A row of equal-width tiles, one per option, the chosen one lit: the
// editor's mode choice and the window's small either-or choices.

#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace editor {

template <class T>
struct Choice {
    T value;
    std::string label;
};

// Each tile is (available width − 3 × (n − 1)) / n wide and 28 high; a click
// stores the tile's value.
void choice_tiles_page(std::span<const Choice<std::uint32_t>> options, std::uint32_t& chosen);
void choice_tiles_mode(std::span<const Choice<std::uint8_t>> options, std::uint8_t& chosen);
void choice_tiles_fill_style(std::span<const Choice<std::uint8_t>> options, std::uint8_t& chosen);

// The width of one of n tiles sharing the available width.
float choice_tile_width(float available, std::size_t n);

}  // namespace editor

#pragma once
// The Fill tool: a connected region of like colour takes the fill colour.

#include <cstdint>
#include <span>

namespace draw {

// Fills, from cell (x, y), every 4-connected pixel whose distance to the
// starting pixel (the sum of the four channel differences, 0 … 1020, with
// the colour of fully transparent pixels counted as black) is at most
// `tolerance`; the colour replaces them unblended. Above tolerance 0 the
// fill also reaches under the region's border: border pixels that are not
// opaque get the fill colour laid beneath them, so anti-aliased line art
// keeps its soft edge without a gap. A start off the canvas does nothing.
void flood_fill(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h, std::int32_t x, std::int32_t y,
                std::uint32_t colour, std::uint32_t tolerance);

// The fill with mirror on: from (x, y), then from its mirror cell
// (w − 1 − x, y). The mirrored fill measures against the colour its cell had
// before the first fill, is skipped when the first fill already covered that
// cell, and never enters what the first one filled: it cannot spread from
// freshly filled pixels into shapes the user never clicked.
void mirrored_flood_fill(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h, std::int32_t x,
                         std::int32_t y, std::uint32_t colour, std::uint32_t tolerance);

}  // namespace draw

#pragma once
// The touch-ups that make a drawn cursor stand out on any background: an
// outline, a drop shadow and a soft glow, each laid behind the art.

#include <cstdint>
#include <span>

namespace adjust {

// Lays the colour behind the art where the mask is above 0, at the mask's
// strength (capped at 1): opaque art stays as it is, transparent places take
// the colour, see-through edges blend. Works on the first min(frame, mask)
// pixels.
void composite_under(std::span<std::uint32_t> frame, std::span<const float> mask, std::uint32_t colour);

// An outline `radius` cells wide. Hard (Pixel art): whole cells at the
// colour's full alpha. Soft (Drawing): full strength up to `radius` from
// opaque art, fading over the next cell.
void add_outline(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h, float radius,
                 std::uint32_t colour, bool hard);

// A black shadow moved right and down by max(1, round(0.6 × thickness))
// cells: hard-edged at alpha 110 for pixel art, else blurred at alpha 150.
void add_shadow(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h, float thickness, bool pixel_art);

// A soft glow: the art grown by 0.35 × radius, blurred by radius, made
// stronger by 1.6.
void add_glow(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h, float radius, std::uint32_t colour);

}  // namespace adjust

#pragma once
// The one value the window shares with the click-effect overlay: the effect
// kind and the click colour packed as kind | red << 8 | green << 16 |
// blue << 24. Kind 255 means click effects are off; the colour bytes then
// mean nothing.

#include <cstdint>

namespace platform {

inline constexpr std::uint8_t click_effect_off = 255;

inline constexpr std::uint32_t pack_click_effect(std::uint8_t kind, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return kind | std::uint32_t{r} << 8 | std::uint32_t{g} << 16 | std::uint32_t{b} << 24;
}

// Stores the value under a process-wide lock. The overlay reads it at every
// click.
void set_click_effect(std::uint32_t value);

// The value last stored; click effects off before the first store.
std::uint32_t click_effect_value();

// Whether a value with an effect on has arrived: from then on the overlay
// must be running.
bool click_overlay_wanted();

}  // namespace platform

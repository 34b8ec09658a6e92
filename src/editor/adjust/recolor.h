#pragma once
// The six recolouring buttons of the touch-ups.

#include <cstdint>
#include <span>

namespace adjust {

// "Hue −", "Hue +", "Lighter", "Darker", "Gray", "Invert".
enum class RecolorOp : std::uint8_t { HueDown = 0, HueUp = 1, Lighter = 2, Darker = 3, Gray = 4, Invert = 5 };

// Changes the colour of every pixel whose alpha is not 0; alpha stays.
// Hues turn by 30° in HSV; lighter moves a fifth of the way to white, darker
// a fifth of the way to black.
void recolor(std::span<std::uint32_t> frame, RecolorOp op);

}  // namespace adjust

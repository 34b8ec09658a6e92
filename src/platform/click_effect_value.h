#pragma once
// The one value the window shares with the click-effect overlay: the effect
// kind and the click colour packed as kind | red << 8 | green << 16 |
// blue << 24. Kind 255 means click effects are off; the colour bytes then
// mean nothing. The pictures come from above through a frame source the
// window hands over before it switches an effect on: the door itself draws
// nothing.

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

inline constexpr std::uint8_t click_effect_off = 255;

inline constexpr std::uint32_t pack_click_effect(std::uint8_t kind, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return kind | std::uint32_t{r} << 8 | std::uint32_t{g} << 16 | std::uint32_t{b} << 24;
}

// What the overlay draws with: how long a kind plays, and one frame of it as
// side × side premultiplied RGBA pixels, top row first (empty when it
// cannot be drawn; that frame is skipped). rgb is red | green << 8 |
// blue << 16.
struct ClickFrameSource {
    std::function<std::uint16_t(std::uint8_t kind)> duration_ms;
    std::function<std::vector<std::uint8_t>(std::uint8_t kind, std::uint32_t rgb, float progress,
                                            std::uint32_t side)>
        render;
};

// Hands the overlay its frame source; the overlay takes it when it starts.
void set_click_frame_source(ClickFrameSource source);
ClickFrameSource click_frame_source();

// Stores the value under a process-wide lock; the overlay reads it at every
// press. The first value with an effect on starts the overlay (once per
// process; the Linux stand-in starts nothing).
void set_click_effect(std::uint32_t value);

// The value last stored; click effects off before the first store.
std::uint32_t click_effect_value();

// Whether a value with an effect on has arrived, so the overlay's one-time
// start has run.
bool click_overlay_wanted();

// The one-time start itself, per system: the Windows door spawns the
// overlay thread.
void start_click_overlay();

}  // namespace platform

#pragma once
// What the click-effect overlay decides, apart from the system calls that
// carry it out: which mouse events start an effect, what a press does to
// the playing effect, how far it has got, when the window hides, and the
// window's side and place from the DPI and the press point. Time comes in
// as a value, so every rule here runs the same on any system.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

using ClickClock = std::chrono::steady_clock;

// The low-level mouse messages that start an effect.
inline constexpr std::uint32_t mouse_left_down = 0x0201;
inline constexpr std::uint32_t mouse_right_down = 0x0204;

// Timer period while an effect plays, and the picture's side at 96 DPI.
inline constexpr std::uint32_t click_frame_period_ms = 15;
inline constexpr std::uint32_t click_base_side = 150;

// True for a left or right button press with a hook code of 0 or more; no
// other button, release, wheel or move starts an effect.
bool press_starts_effect(int code, std::uint32_t message);

// The effect that is playing, with the kind and colour of its press.
struct ClickAnim {
    ClickClock::time_point start;
    std::int32_t x = 0, y = 0;  // screen pixels
    std::uint8_t kind = 0;
    std::uint8_t red = 0, green = 0, blue = 0;
};

// One frame to draw: where, what and how far.
struct ClickFrame {
    std::int32_t x = 0, y = 0;
    std::uint8_t kind = 0;
    std::uint32_t rgb = 0;  // red | green << 8 | blue << 16
    float progress = 0;
};

// The square window on the screen.
struct OverlayPlacement {
    std::int32_t left = 0, top = 0;
    std::uint32_t side = 0;
};

// DPI × 150 / 96 rounded; at least 1, so that an odd DPI (0 from a failed
// query) still draws a picture the renderer can make.
std::uint32_t overlay_side(std::uint32_t dpi);

// The window of that side centred on the press (half the side rounded down).
OverlayPlacement overlay_placement(std::uint32_t dpi, std::int32_t x, std::int32_t y);

// The press's screen point from the posted message's words: their low 32
// bits, signed, so points left of or above the primary monitor stay there.
std::int32_t press_coordinate(std::int64_t word);

// The playing effect's frame at `now`, or none once its kind's duration has
// passed (whole milliseconds elapsed / duration).
std::optional<ClickFrame> click_anim_progress(const std::optional<ClickAnim>& anim, ClickClock::time_point now,
                                              const std::function<std::uint16_t(std::uint8_t)>& duration_ms);

// The overlay thread's state: at most one effect plays.
struct ClickOverlay {
    std::optional<ClickAnim> anim;
};

// A press with the shared setting of this moment (kind | r << 8 | g << 16 |
// b << 24). With effects on it replaces whatever plays by a new effect at
// the point and answers true: (re)start the timer and draw at once. With
// effects off it changes nothing, so a playing effect runs to its end.
bool on_press(ClickOverlay& overlay, std::uint32_t setting, std::int32_t x, std::int32_t y,
              ClickClock::time_point now);

// A timer tick: the frame to draw, or none when the effect is over, which
// also clears it (stop the timer and hide the window).
std::optional<ClickFrame> on_tick(ClickOverlay& overlay, ClickClock::time_point now,
                                  const std::function<std::uint16_t(std::uint8_t)>& duration_ms);

}  // namespace platform

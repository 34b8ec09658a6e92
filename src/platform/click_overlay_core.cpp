/*
 * Holds the system-independent logic of the click overlay: which messages start an effect, the
 * DPI-scaled square it covers around a press, and a small animation state machine. on_press copies
 * the kind and colour of the shared setting into ClickOverlay::anim, along with the press time.
 * on_tick turns that into a ClickFrame while progress is below 1, and clears anim once the
 * duration has run or is missing. Until a press has set anim, on_tick yields nothing.
 */
#include "platform/click_overlay_core.h"

#include <cmath>
#include <limits>

#include "platform/click_effect_value.h"

namespace platform {

bool press_starts_effect(int code, std::uint32_t message) {
    // A negative code is passed over; only left and right button downs count.
    return code >= 0 && (message == mouse_left_down || message == mouse_right_down);
}

std::uint32_t overlay_side(std::uint32_t dpi) {
    const float side = std::round(static_cast<float>(dpi) * static_cast<float>(click_base_side) / 96.0f);
    // The negated test also catches NaN, and a size that rounds to zero becomes 1. At 144 DPI the
    // side is 1.5 × click_base_side.
    if (!(side >= 1.0f)) return 1;
    if (side >= 4294967295.0f) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(side);
}

OverlayPlacement overlay_placement(std::uint32_t dpi, std::int32_t x, std::int32_t y) {
    const std::uint32_t side = overlay_side(dpi);
    // Done in 64 bits so subtracting half the side never wraps. Only the low end needs clamping,
    // because half is never negative.
    const std::int64_t half = side / 2;
    auto place = [&](std::int32_t at) {
        const std::int64_t v = std::int64_t{at} - half;
        return static_cast<std::int32_t>(v < std::numeric_limits<std::int32_t>::min()
                                             ? std::numeric_limits<std::int32_t>::min()
                                             : v);
    };
    return {place(x), place(y), side};
}

std::int32_t press_coordinate(std::int64_t word) {
    // The low 32 bits are reread as signed, so 0xFFFFFFFF gives −1 and negative coordinates come
    // through.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(word) & 0xFFFFFFFFu));
}

std::optional<ClickFrame> click_anim_progress(const std::optional<ClickAnim>& anim, ClickClock::time_point now,
                                              const std::function<std::uint16_t(std::uint8_t)>& duration_ms) {
    if (!anim) return std::nullopt;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - anim->start).count();
    const std::uint16_t duration = duration_ms ? duration_ms(anim->kind) : 0;
    // Without a duration the effect is over before it starts.
    if (duration == 0) return std::nullopt;
    // 150 ms into a 600 ms effect gives progress 0.25; the frame lasts until the elapsed time
    // reaches the duration.
    const float progress = static_cast<float>(elapsed) / static_cast<float>(duration);
    if (!(progress < 1.0f)) return std::nullopt;
    // The colour is repacked as red | green << 8 | blue << 16, the layout render takes, which
    // differs from the setting's layout.
    return ClickFrame{anim->x, anim->y, anim->kind,
                      std::uint32_t{anim->red} | std::uint32_t{anim->green} << 8 | std::uint32_t{anim->blue} << 16,
                      progress};
}

bool on_press(ClickOverlay& overlay, std::uint32_t setting, std::int32_t x, std::int32_t y,
              ClickClock::time_point now) {
    const auto kind = static_cast<std::uint8_t>(setting & 0xFF);
    if (kind == click_effect_off) return false;
    // A new press replaces any running animation and restarts it at this spot.
    overlay.anim = ClickAnim{now, x, y, kind, static_cast<std::uint8_t>(setting >> 8),
                             static_cast<std::uint8_t>(setting >> 16), static_cast<std::uint8_t>(setting >> 24)};
    return true;
}

std::optional<ClickFrame> on_tick(ClickOverlay& overlay, ClickClock::time_point now,
                                  const std::function<std::uint16_t(std::uint8_t)>& duration_ms) {
    auto frame = click_anim_progress(overlay.anim, now, duration_ms);
    // Once anim is cleared, later ticks stop at its empty check.
    if (!frame) overlay.anim.reset();
    return frame;
}

}  // namespace platform

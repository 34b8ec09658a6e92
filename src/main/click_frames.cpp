/*
 * Adapts the click-effect renderer to the overlay's callbacks, which name effect kinds by raw
 * byte. An out-of-range kind gives a duration of 0 and no pixels, and a failed render also yields
 * an empty buffer.
 */
#include "main/click_frames.h"

#include "clickfx/render.h"
#include "config/click_effect.h"

namespace app {

platform::ClickFrameSource click_frame_source() {
    platform::ClickFrameSource source;
    source.duration_ms = [](std::uint8_t kind) -> std::uint16_t {
        // The byte is checked against kind_count before it is cast to ClickEffect.
        if (kind >= clickfx::kind_count) return 0;
        return clickfx::duration_ms(static_cast<ClickEffect>(kind));
    };
    source.render = [](std::uint8_t kind, std::uint32_t rgb, float progress,
                       std::uint32_t side) -> std::vector<std::uint8_t> {
        if (kind >= clickfx::kind_count) return {};
        auto picture = clickfx::render_click_effect(static_cast<ClickEffect>(kind), rgb, progress, side);
        if (!picture) return {};
        return picture->take_data();
    };
    return source;
}

}  // namespace app

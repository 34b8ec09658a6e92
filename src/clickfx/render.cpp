/*
 * Renders one frame: it allocates the square picture, returns it blank when the side is 0 or the
 * effect has ended, and otherwise computes the frame values once and hands them to the scheme for
 * the kind's category.
 */
#include "clickfx/render.h"

#include <algorithm>

#include "clickfx/schemes.h"

namespace clickfx {

morlo::Result<raster::Pixmap> render_click_effect(ClickEffect kind, Rgb color, float progress, std::uint32_t side) {
    // The overlay derives the side from the display's DPI; a side of 0 must
    // not take the program down.
    auto pixmap = raster::Pixmap::create(std::max(side, 1u), std::max(side, 1u));
    if (!pixmap) return morlo::fail("click effect size");
    // The negated test also ends a not-a-number progress with the blank picture.
    if (side == 0 || !(progress < 1.0f)) return pixmap;

    // Every scheme reads only these values, so they are derived once per frame.
    const FrameValues v = frame_values(progress, side, color);
    // No default branch: each category has its own drawing scheme.
    switch (category_of(kind)) {
        case ClickEffectCategory::Ripples: draw_ripple(*pixmap, kind, v); break;
        case ClickEffectCategory::Bursts: draw_burst(*pixmap, kind, v); break;
        case ClickEffectCategory::Sparkles: draw_sparkle(*pixmap, kind, v); break;
        case ClickEffectCategory::Shapes: draw_shape(*pixmap, kind, v); break;
        case ClickEffectCategory::Nature: draw_nature(*pixmap, kind, v); break;
        case ClickEffectCategory::Tech: draw_tech(*pixmap, kind, v); break;
        case ClickEffectCategory::Fun: draw_fun(*pixmap, kind, v); break;
    }
    return pixmap;
}

}  // namespace clickfx

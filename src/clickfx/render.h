#pragma once
// One frame of a click effect: a square premultiplied picture with the
// effect drawn around its centre on a transparent background. A pure
// function of its inputs, safe to call from several threads at once.

#include <cstdint>

#include "base/result.h"
#include "clickfx/colors.h"
#include "config/click_effect.h"
#include "raster/pixmap.h"

namespace clickfx {

// progress runs from 0 (the click) to 1 (the end); a negative progress draws
// what 0 draws, and from 1 on (or for not-a-number) the picture stays
// empty. A side of 0 gives an empty 1 × 1 picture. Fails with "click effect
// size" only when the picture cannot be allocated.
morlo::Result<raster::Pixmap> render_click_effect(ClickEffect kind, Rgb color, float progress, std::uint32_t side);

}  // namespace clickfx

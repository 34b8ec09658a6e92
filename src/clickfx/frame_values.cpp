/*
 * Builds every per-frame value once from progress, side and click colour: negative progress is
 * raised to 0, and the three shades derive from the base with its top byte dropped.
 */
#include "clickfx/frame_values.h"

namespace clickfx {

FrameValues frame_values(float progress, std::uint32_t side, Rgb color) {
    FrameValues v;
    v.p = progress > 0.0f ? progress : 0.0f;
    v.f = 1.0f - v.p;
    v.e = ease_out(v.p);
    v.s = float(side) / 150.0f;
    v.c = float(side) * 0.5f;
    v.R = v.c - 4.0f * v.s;
    v.base = color & 0xFFFFFFu;
    v.light = mix_white(v.base, 0.55f);
    v.lighter = mix_white(v.base, 0.8f);
    v.dark = mix_toward(v.base, rgb(0, 0, 0), 0.4f);
    return v;
}

}  // namespace clickfx

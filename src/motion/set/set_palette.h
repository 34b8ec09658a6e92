#pragma once
// The colours every generated role is painted in, taken from the design's own
// pixels so that an I-beam or a resize arrow looks as if it belonged to it.

#include <cstdint>
#include <vector>

#include "motion/canvas.h"
#include "render/frame/frame.h"

namespace set {

// Draws hand-drawn design `id` at phase t onto the canvas, as sig::draw_design
// does. Only tests put another drawer in a palette.
using TextureDrawer = void (*)(std::uint8_t id, motion::Canvas& canvas, float t);

// The gradient fill instead of a design texture.
inline constexpr std::uint8_t plain_fill = 255;

// Copied by value into every frame that is drawn. Colours are 0xAABBGGRR,
// straight, as the Pen takes them; as built all five are opaque.
struct SetPalette {
    std::uint32_t base = 0;      // middle of the fill gradient
    std::uint32_t light = 0;     // start of the fill gradient
    std::uint32_t dark = 0;      // end of the fill gradient
    std::uint32_t contrast = 0;  // outlines and thin details
    std::uint32_t accent = 0;    // glows, moving marks and highlights
    float phase = 0.0f;          // 0 … 1, where a texture design is drawn; set per frame
    std::uint8_t design = plain_fill;  // the Sig id that textures the shapes, or plain_fill
    TextureDrawer draw_texture = nullptr;  // nullptr: the real designs (sig::draw_design)
};

// A colour with channels 0 … 1.
struct Rgb {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// 0.2126 r + 0.7152 g + 0.0722 b, summed in that order.
float luma(const Rgb& c);

// The colours of the pixels with alpha above 200, row by row, each channel
// divided by 255.
std::vector<Rgb> opaque_colors(const render::Frame& frame);

// Of colours already sorted by luma, in that order, those that may give the
// accent: largest channel at least 0.001, saturation above 0.3 and luma in
// 0.12 … 0.95 (the upper end excluded).
std::vector<Rgb> accent_candidates(const std::vector<Rgb>& sorted);

// The five colours from the design's first frame; phase 0, plain fill. A
// frame with fewer than 8 opaque pixels is read as white, white and black.
SetPalette derive_palette(const render::Frame& first_frame);

// A palette for details painted in the accent colour (the hand's cuff, the
// help badge): base the accent, light each channel c as round(c + (255 − c)
// × lighten), dark as round(c + (0 − c) × 0.3); contrast, accent and phase
// the set's; never textured.
SetPalette accent_palette(const SetPalette& set, float lighten);

// The five colours turned by `degrees` of hue as finished frames are turned
// (nothing within half a degree of 0); greys stay as they are.
SetPalette hue_turned(const SetPalette& palette, float degrees);

// The colour as an opaque word: each channel round(clamp(c, 0, 1) × 255).
std::uint32_t opaque_word(const Rgb& c);

}  // namespace set

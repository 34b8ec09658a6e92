/*
 * Strokes the outline of a composed form in one of five edge styles, taking its colours from the
 * palette. edge_ink darkens colour 0 for a wide under-stroke, and neon_core lightens colour 5 for
 * a bright centre line. Each style except Clean lays a wider dark stroke or glow first and a
 * narrower bright stroke over it, so the later, thinner line shows on top with a border on each
 * side.
 */
#include "motion/fx/fx_edges.h"

#include <cmath>

#include "motion/color.h"
#include "motion/draw.h"
#include "motion/glow.h"
#include "motion/paths.h"

namespace fx {
namespace {

// Truncates the product: 100 × 0.6 gives 60, and 99 × 0.6 = 59.4 gives 59.
std::uint8_t scaled(std::uint8_t c, float f) { return std::uint8_t(float(c) * f); }

std::uint8_t toward_white(std::uint8_t c) {
    // Moves three quarters of the remaining distance to 255 and rounds: 100 becomes 100 + 155 ×
    // 0.75 = 216.25, so 216.
    float v = std::round(float(c) + (255.0f - float(c)) * 0.75f);
    return std::uint8_t(v > 255.0f ? 255.0f : v);
}

}  // namespace

std::uint32_t edge_ink(const FxPalette& palette) {
    std::uint32_t c = palette[0];
    return motion::rgba(scaled(motion::red(c), 0.6f), scaled(motion::green(c), 0.6f), scaled(motion::blue(c), 0.6f),
                        motion::alpha(c));
}

std::uint32_t neon_core(const FxPalette& palette) {
    std::uint32_t c = palette[5];
    return motion::rgba(toward_white(motion::red(c)), toward_white(motion::green(c)), toward_white(motion::blue(c)),
                        toward_white(motion::alpha(c)));
}

void draw_edge(motion::Canvas& canvas, const raster::Path& form, FxEdge edge, const FxPalette& palette, float t) {
    switch (edge) {
        case FxEdge::Clean:
            return;
        case FxEdge::Thin:
            motion::stroke_path(canvas, form, edge_ink(palette), 0.07f);
            // The 0.028 colour-5 line sits inside the 0.07 ink stroke, leaving 0.021 of dark ink
            // visible on each side.
            motion::stroke_path(canvas, form, palette[5], 0.028f);
            return;
        case FxEdge::Bold:
            motion::stroke_path(canvas, form, edge_ink(palette), 0.1f);
            // Bold uses the same layering with 0.1 and 0.05, leaving a 0.025 dark border on each
            // side.
            motion::stroke_path(canvas, form, palette[5], 0.05f);
            return;
        case FxEdge::Neon: {
            // 0.55 at t = 0, 0.9 at t = 0.5 and back: one breath per loop.
            float pulse = 0.5f - 0.5f * std::cos(morlo::two_pi * t);
            motion::glow(canvas, form, palette[5], 0.07f, pulse * 0.35f + 0.55f);
            motion::stroke_path(canvas, form, palette[5], 0.042f);
            motion::stroke_path(canvas, form, neon_core(palette), 0.014f);
            return;
        }
        case FxEdge::Marching:
            // Dash period 0.13: an offset of −0.26 per loop is two periods, so
            // the loop has no seam.
            motion::stroke_path(canvas, form, edge_ink(palette), 0.085f);
            motion::stroke_dashed(canvas, form, palette[5], 0.042f, 0.08f, 0.05f, -0.26f * t);
            return;
    }
}

}  // namespace fx

/*
 * Supplies the drawing steps the Tech Lab designs share. glass_body layers a shadow, a diagonal
 * two-stop fill and a clipped radial sheen. outline strokes the arrow twice. stroke_to_path turns
 * a line into a fillable outline that a glow can be cast from. None of them keeps state between
 * calls.
 */
#include "motion/tech/tech_lab_helpers.h"

#include <algorithm>
#include <cmath>

#include "motion/kit/drawing_terms.h"
#include "motion/kit/pack_helpers.h"
#include "raster/stroke.h"

namespace tech {

namespace {

// Each of red, green and blue moved 60 % of the way to 255; the alpha byte
// is left to the caller.
std::uint32_t lightened_rgb(std::uint32_t colour) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const float c = float(colour >> shift & 0xFFu);
        // Blends the channel 60 % of the way toward 255 and clamps it to a byte: a channel of 100
        // becomes 100 + 155 × 0.6 = 193.
        const float v = std::min(std::max(std::round(c + (255.0f - c) * 0.6f), 0.0f), 255.0f);
        out |= std::uint32_t(v) << shift;
    }
    return out;
}

}  // namespace

void glass_body(const motion::Pen& pen, const raster::Path& body, std::uint32_t tint) {
    using sig::terms::hex;
    pen.shadow(body, 0.03f, 0.06f, 0.05f, hex(0x0A1428, 0x50));
    const std::uint32_t light = lightened_rgb(tint) | 0xBF000000u;
    // The far stop keeps the tint's colour, but its alpha is masked with 0x8C, so an opaque tint
    // ends at alpha 0x8C.
    const std::uint32_t deep = (tint & 0x00FFFFFFu) | (tint & 0x8C000000u);
    pen.fill_shader(body, sig::terms::linear({0.0f, 0.0f}, {0.55f, 0.95f}, {{0.0f, light}, {1.0f, deep}}));
    pen.fill_shader_clipped(body, body,
                            sig::terms::radial({0.08f, 0.16f}, 0.5f,
                                               {{0.0f, hex(0xFFFFFF, 0x78)}, {1.0f, hex(0xFFFFFF, 0x00)}}));
}

void outline(const motion::Pen& pen, const raster::Path& arrow, std::uint32_t dark, std::uint32_t light) {
    pen.stroke(arrow, dark, 0.035f);
    pen.stroke(arrow, light, 0.014f);
}


raster::Path stroke_to_path(const raster::Path& path, float width) {
    raster::Stroke stroke;
    stroke.width = width;
    stroke.miter_limit = 4.0f;
    stroke.cap = raster::LineCap::Round;
    stroke.join = raster::LineJoin::Round;
    auto outline = raster::stroke_to_path(path, stroke, 100.0f);
    // When stroking fails, the input path itself comes back, so the caller still has a shape to
    // fill.
    if (!outline.ok()) return path;
    return std::move(outline).value();
}

}  // namespace tech

#include "motion/glow.h"

#include <array>

#include "base/saturate.h"
#include "motion/color.h"
#include "motion/draw.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "raster/stroke.h"

namespace motion {

namespace {

// ((12 − k) / 12)^1.6 for k = 0 … 11, as single-precision values.
constexpr std::array<float, 12> kGlowWidths = {
    1.0f,        0.8700382f,  0.74698174f, 0.63109976f, 0.5227018f,   0.42215005f,
    0.32987696f, 0.24641207f, 0.1724273f,  0.108818814f, 0.056879792f, 0.018763334f,
};

}  // namespace

std::uint32_t glow_color(std::uint32_t colour, float intensity) {
    const float a = morlo::saturate_unit(intensity * 0.12f) * float(alpha(colour));
    return with_alpha(colour, morlo::round_u8(a));
}

void glow(Canvas& canvas, const raster::Path& path, std::uint32_t colour, float width, float intensity) {
    const std::uint32_t layer = glow_color(colour, intensity);
    if (alpha(layer) == 0) return;
    // Twelve times stroke_path, with the path mapped into pixels once
    // instead of for every layer: the rasteriser then sees the same path
    // twelve times and cuts its curves only once.
    auto mapped = path.transform(Pen(canvas).mapping());
    if (!mapped) return;
    const raster::Paint paint = raster::Paint::from_color(raster_color(layer));
    raster::Stroke stroke;
    stroke.miter_limit = 4.0f;
    stroke.cap = raster::LineCap::Round;
    stroke.join = raster::LineJoin::Round;
    const float widest = 2.0f * width;
    for (float factor : kGlowWidths) {
        stroke.width = widest * factor * canvas.scale;
        raster::stroke_path(canvas.pixmap, *mapped, paint, stroke);
    }
}

void drop_shadow(Canvas& canvas, const raster::Path& path, float dx, float dy, float softness) {
    const raster::Path moved = translate_path(path, dx, dy);
    if (moved.empty()) return;
    const std::uint8_t a = morlo::round_u8(morlo::saturate_unit(0.22f * softness) * 255.0f);
    fill_path(canvas, moved, rgba(0, 0, 0, a));
    glow(canvas, moved, rgba(0, 0, 0, 255), 0.03f, 0.9f * softness);
}

}  // namespace motion

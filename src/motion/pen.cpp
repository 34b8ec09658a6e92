/*
 * Draws onto a Canvas through the Pen's transform followed by the canvas mapping. Fills and masks
 * hand that combined mapping to the rasteriser along with the path, so shaders and masks land in
 * the same pixel space. Strokes instead map the path themselves and stroke it with an identity
 * transform, with widths and dash lengths multiplied by the canvas scale. The clipped calls build
 * a mask with mask() and pass it on to the masked calls.
 */
#include "motion/pen.h"

#include <optional>
#include <utility>

#include "motion/color.h"
#include "raster/fill.h"
#include "raster/stroke.h"

namespace motion {

namespace {

// Takes a width already in pixels; every stroke here starts from this style.
raster::Stroke stroke_style(float width_px) {
    raster::Stroke stroke;
    stroke.width = width_px;
    stroke.miter_limit = 4.0f;
    stroke.cap = raster::LineCap::Round;
    stroke.join = raster::LineJoin::Round;
    return stroke;
}

// The path goes into pixels before it is stroked, so the stroke's width is
// the one given in pixels whatever the mapping does.
void stroke_in_pixels(Canvas& canvas, const raster::Transform& mapping, const raster::Path& path,
                      std::uint32_t colour, const raster::Stroke& stroke, const raster::Mask* mask) {
    auto mapped = path.transform(mapping);
    // A path that cannot be mapped is dropped without drawing.
    if (!mapped) return;
    // An identity transform, since the path is already in pixels; a null mask strokes unclipped.
    raster::stroke_path(canvas.pixmap, *mapped, raster::Paint::from_color(raster_color(colour)), stroke,
                        raster::Transform{}, mask);
}

}  // namespace

// Recomputed from the canvas on each call rather than stored.
raster::Transform Pen::mapping() const { return canvas_->mapping().pre_concat(transform_); }

void Pen::fill(const raster::Path& path, std::uint32_t colour) const {
    raster::fill_path(canvas_->pixmap, path, raster::Paint::from_color(raster_color(colour)),
                      raster::FillRule::NonZero, mapping());
}

void Pen::fill_shader(const raster::Path& path, raster::Shader shader) const {
    raster::fill_path(canvas_->pixmap, path, raster::Paint::from_shader(std::move(shader)),
                      raster::FillRule::NonZero, mapping());
}

std::optional<raster::Mask> Pen::mask(const raster::Path& path) const {
    auto mask = raster::Mask::create(canvas_->width(), canvas_->height());
    if (!mask) return std::nullopt;
    // Anti-aliased coverage in the full mapping, the same space the masked fills and strokes draw
    // in.
    mask->fill_path(path, raster::FillRule::NonZero, true, mapping());
    return std::move(mask).value();
}

void Pen::fill_shader_clipped(const raster::Path& clip, const raster::Path& path, raster::Shader shader) const {
    // Builds a new canvas-sized mask on every call; to draw several things under one clip, call
    // mask() once and use the masked calls.
    if (auto m = mask(clip)) fill_shader_masked(*m, path, std::move(shader));
}

void Pen::fill_shader_masked(const raster::Mask& mask, const raster::Path& path, raster::Shader shader) const {
    raster::fill_path(canvas_->pixmap, path, raster::Paint::from_shader(std::move(shader)),
                      raster::FillRule::NonZero, mapping(), &mask);
}

void Pen::stroke(const raster::Path& path, std::uint32_t colour, float width) const {
    stroke_in_pixels(*canvas_, mapping(), path, colour, stroke_style(width * canvas_->scale), nullptr);
}

void Pen::stroke_clipped(const raster::Path& clip, const raster::Path& path, std::uint32_t colour,
                         float width) const {
    if (auto m = mask(clip)) stroke_masked(*m, path, colour, width);
}

void Pen::stroke_masked(const raster::Mask& mask, const raster::Path& path, std::uint32_t colour,
                        float width) const {
    stroke_in_pixels(*canvas_, mapping(), path, colour, stroke_style(width * canvas_->scale), &mask);
}

void Pen::stroke_dashed(const raster::Path& path, std::uint32_t colour, float width, float on, float off,
                        float offset) const {
    const float s = canvas_->scale;
    // Lengths and offset are scaled like the width, so the pattern keeps its proportions in
    // pixels.
    auto dash = raster::StrokeDash::make({on * s, off * s}, offset * s);
    if (!dash) return;
    raster::Stroke stroke = stroke_style(width * s);
    stroke.dash = std::move(dash).value();
    stroke_in_pixels(*canvas_, mapping(), path, colour, stroke, nullptr);
}

}  // namespace motion

#include "motion/set/paint_role_paths.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "motion/canvas.h"
#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/sig/dispatch/draw_design.h"
#include "raster/draw_pixmap.h"
#include "raster/mask.h"
#include "raster/pixmap.h"

namespace set {

namespace {

void gradient_fill(const motion::Pen& pen, std::span<const raster::Path> paths, const SetPalette& palette,
                   float x0, float y0, float x1, float y1) {
    for (const raster::Path& path : paths) {
        // linear_shader falls back to its first stop, the light colour, when
        // the two ends coincide.
        pen.fill_shader(path, motion::linear_shader({x0, y0}, {x1, y1},
                                                    std::vector<raster::GradientStop>{
                                                        {0.0f, motion::raster_color(palette.light)},
                                                        {0.5f, motion::raster_color(palette.base)},
                                                        {1.0f, motion::raster_color(palette.dark)},
                                                    }));
    }
}

// The union of the paths' boxes after the Pen's own transform (design units,
// not yet pixels); nothing when no path could be transformed.
std::optional<raster::Rect> shapes_bounds(const motion::Pen& pen, std::span<const raster::Path> paths) {
    std::optional<raster::Rect> box;
    for (const raster::Path& path : paths) {
        auto moved = path.transform(pen.transform());
        if (!moved) continue;
        const raster::Rect b = moved->bounds();
        if (!box) {
            box = b;
            continue;
        }
        box->left = std::min(box->left, b.left);
        box->top = std::min(box->top, b.top);
        box->right = std::max(box->right, b.right);
        box->bottom = std::max(box->bottom, b.bottom);
    }
    return box;
}

// The design drawn over the shapes' bounds and laid onto the role canvas
// through the shapes' coverage. False, with nothing drawn, when a step
// cannot be made.
bool texture_fill(const motion::Pen& pen, std::span<const raster::Path> paths, const SetPalette& palette) {
    const std::optional<raster::Rect> box = shapes_bounds(pen, paths);
    if (!box) return false;
    motion::Canvas& role = pen.canvas();
    const float s = role.scale;
    const float bw = box->width();
    const float bh = box->height();
    // An arrow design fills a box of 0.62 × 1 units centred on (0.3, 0.5):
    // that box is put on the centre of the shapes and enlarged until it
    // covers them, never shrunk.
    const float f = std::max({bw / 0.62f, bh, 1.0f}) * s;
    const raster::Point centre{(box->left + box->right) / 2.0f, (box->top + box->bottom) / 2.0f};
    const raster::Point origin{s * (centre.x + role.origin.x) / f - 0.3f, s * (centre.y + role.origin.y) / f - 0.5f};
    auto texture = motion::Canvas::create(role.width(), role.height(), origin, f);
    if (!texture) return false;
    auto mask = raster::Mask::create(role.width(), role.height());
    if (!mask) return false;

    // With the square in place of the arrow, a design painted onto the
    // arrow covers the whole texture canvas.
    sig::override_arrow_with_square();
    (palette.draw_texture ? palette.draw_texture : sig::draw_design)(palette.design, *texture, palette.phase);
    sig::clear_arrow_override();

    const raster::Transform mapping = pen.mapping();
    for (const raster::Path& path : paths) mask->fill_path(path, raster::FillRule::NonZero, true, mapping);
    raster::PixmapPaint paint;
    paint.quality = raster::FilterQuality::Nearest;
    raster::draw_pixmap(role.pixmap, texture->pixmap, raster::Transform{}, paint, &*mask);
    return true;
}

}  // namespace

float role_outline_width(float s) { return 2.0f * std::max(1.5f / s, 0.045f); }

void paint_role_paths(const motion::Pen& pen, std::span<const raster::Path> paths, const SetPalette& palette,
                      float x0, float y0, float x1, float y1) {
    for (const raster::Path& path : paths) sig::standard_shadow(pen, path);
    const float outline = role_outline_width(pen.canvas().scale);
    for (const raster::Path& path : paths) pen.stroke(path, palette.contrast, outline);
    if (palette.design != plain_fill && texture_fill(pen, paths, palette)) return;
    gradient_fill(pen, paths, palette, x0, y0, x1, y1);
}

}  // namespace set

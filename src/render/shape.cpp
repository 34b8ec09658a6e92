// Still cursors: one of the 13 drawn outlines, placed, rotated and painted as
// shadow, glow, fill and outline, in that order.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "base/saturate.h"
#include "config/json_float.h"
#include "render/image/image_cache.h"
#include "render/image/image_frame.h"
#include "raster/raster.h"
#include "render/render.h"
#include "render/shape_outlines.h"

namespace render {
namespace {

using raster::Color;
using raster::Paint;
using raster::Path;
using raster::Stroke;
using raster::Transform;

Color color_of(config::Rgba c) { return Color::from_rgba8(c.r, c.g, c.b, c.a); }

// A canvas side in whole pixels: the ceiling, saturated into 32 bits.
std::uint32_t canvas_side(float extent) { return morlo::saturate_u32(std::ceil(extent)); }

// "{field} {value}" of the first number the shape is drawn from that is not
// finite, in the design's field order; none when all are.
std::optional<std::string> non_finite_field(const config::CursorConfig& design) {
    const std::pair<const char*, float> fields[] = {
        {"size", design.size},
        {"rotation", design.rotation},
        {"outline_width", design.outline_width},
        {"thickness", design.thickness},
        {"glow_size", design.glow ? design.glow_size : 0.0f},
    };
    for (const auto& [name, value] : fields) {
        if (!std::isfinite(value)) return config::field_value_text(name, value);
    }
    return std::nullopt;
}

// The field that asks for the most pixels of a cursor too large to draw: the
// size (the outline with its shadow offset), the outline width or the glow.
morlo::Error too_large(const config::CursorConfig& design, float extent, float w, float g) {
    std::string field = config::field_value_text("size", design.size);
    if (w > extent && w >= 2.0f * g) field = config::field_value_text("outline_width", design.outline_width);
    else if (2.0f * g > extent && 2.0f * g > w) field = config::field_value_text("glow_size", design.glow_size);
    return morlo::fail("Cursor is too large to render: " + field + " is out of range (the cursor would be over " +
                       std::to_string(max_shape_side) + " pixels across)");
}

morlo::Result<Frame> render_image_shape(const config::CursorConfig& design, float scale) {
    if (!design.image_path) return morlo::fail("Pick an image file first");
    auto decoded = load_image_cached(*design.image_path, design.image_cutout);
    if (!decoded) return std::move(decoded).take_error();
    return render_image_frame((*decoded)->front(), design, scale);
}

}  // namespace

morlo::Result<Frame> render_shape(const config::CursorConfig& design, float scale) {
    if (design.shape == config::Shape::Image) return render_image_shape(design, scale);

    // A design file can hold any number; nothing below may turn a non-finite
    // one into a crash or an empty frame. The message names the number.
    if (auto field = non_finite_field(design)) return morlo::fail("bad path: " + *field + " is not a finite number");
    if (!std::isfinite(scale)) return morlo::fail("bad path");

    const float s = std::max(design.size * scale, 4.0f);
    const float d = std::max(s * 0.05f, 1.0f);  // drop-shadow offset
    const float w = design.outline_width * scale;  // the outline follows the display, not the size
    const float g = design.glow ? scale * std::max(design.glow_size, 0.0f) : 0.0f;
    // A finite size can still overflow once scaled.
    if (!std::isfinite(s)) return too_large(design, s, w, g);
    ShapeOutline outline = shape_outline(design.shape, design.thickness);

    // Scale by s, then turn about the centre of the outline's box.
    const raster::Rect box = outline.path.bounds();
    const float cx = (box.left + box.right) / 2.0f;
    const float cy = (box.top + box.bottom) / 2.0f;
    const Transform place =
        Transform::from_scale(s, s).post_concat(Transform::from_rotate_at(design.rotation, cx * s, cy * s));
    auto placed = outline.path.transform(place);
    if (!placed) return morlo::fail("bad path");
    raster::Point hot = place.map_point(outline.hotspot);

    const float p = w / 2.0f + (design.shadow ? d : 0.0f) + g + 2.0f;

    const raster::Rect r = placed->bounds();
    const std::uint32_t width = canvas_side(r.right - r.left + 2.0f * p);
    const std::uint32_t height = canvas_side(r.bottom - r.top + 2.0f * p);
    if (width > max_shape_side || height > max_shape_side) {
        const float extent = std::max(r.right - r.left, r.bottom - r.top) + (design.shadow ? 2.0f * d : 0.0f);
        return too_large(design, extent, w, g);
    }
    auto canvas = raster::Pixmap::create(width, height);
    if (!canvas) {
        // Only an outline width far below zero eats the whole margin and the
        // shape with it.
        if (w < 0.0f && (width == 0 || height == 0))
            return morlo::fail("cursor too small/large: " + config::field_value_text("outline_width", design.outline_width) +
                               " is out of range (the cursor would have no pixels)");
        return morlo::fail("cursor too small/large");
    }

    // Everything is drawn with the offset o added after the placement.
    const float ox = p - r.left, oy = p - r.top;
    auto moved = placed->transform(Transform::from_translate(ox, oy));
    if (!moved) return morlo::fail("bad path");
    const Path& shape = *moved;
    hot = {hot.x + ox, hot.y + oy};

    Stroke stroke;
    stroke.width = w;
    stroke.miter_limit = 4.0f;
    stroke.cap = raster::LineCap::Butt;
    stroke.join = raster::LineJoin::Round;

    if (design.shadow) {
        // The shadow includes the outline even when the outline is transparent.
        const Paint shade = Paint::from_color({0, 0, 0, std::clamp(design.shadow_opacity, 0.0f, 1.0f)});
        const Transform offset = Transform::from_translate(0.6f * d, d);
        raster::fill_path(*canvas, shape, shade, outline.rule, offset);
        if (w > 0.0f) raster::stroke_path(*canvas, shape, shade, stroke, offset);
    }

    if (g > 0.0f && design.glow_color.a != 0) {
        // Fourteen overlapping translucent strokes, widest first: densest next
        // to the shape, fading out over g pixels.
        Color glow = color_of(design.glow_color);
        glow.a *= 0.11f;
        const Paint paint = Paint::from_color(glow);
        for (int n = 14; n >= 1; --n) {
            Stroke wide = stroke;
            wide.width = std::pow(static_cast<float>(n) / 14.0f, 1.6f) * 2.0f * g + w;
            raster::stroke_path(*canvas, shape, paint, wide);
        }
    }

    Paint fill = Paint::from_color(color_of(design.fill));
    if (design.gradient) {
        // Vertical on the canvas: it does not turn with the shape.
        auto shader = raster::Shader::linear_gradient(
            {0.0f, p}, {0.0f, static_cast<float>(height) - p},
            {{0.0f, color_of(design.fill)}, {1.0f, color_of(design.fill2)}}, raster::SpreadMode::Pad);
        if (shader) fill = Paint::from_shader(*shader);
    }
    raster::fill_path(*canvas, shape, fill, outline.rule);

    if (w > 0.0f && design.outline.a != 0)
        raster::stroke_path(*canvas, shape, Paint::from_color(color_of(design.outline)), stroke);

    return Frame::from_premultiplied(width, height, canvas->take_data(), hot.x, hot.y);
}

}  // namespace render

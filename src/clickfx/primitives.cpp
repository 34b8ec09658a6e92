/*
 * Wraps the raster fill and stroke calls into primitives that take a colour and a fractional
 * alpha. Each primitive first drops degenerate input (no path, a tiny radius or width, alpha at or
 * below faint) and then builds its paint through paint_color. Circles come from circle, which
 * gives no path when the raster oval is refused; fill_disc, glow_disc and stroke_ring all use it.
 */
#include "clickfx/primitives.h"

#include <algorithm>

#include "base/saturate.h"
#include "raster/fill.h"
#include "raster/stroke.h"

namespace clickfx {
namespace {

// Below this alpha a shape would paint (almost) nothing: 0.004 · 255 < 1.
constexpr float faint = 0.004f;

bool visible(float alpha) { return alpha > faint; }

raster::Color paint_color(Rgb color, float alpha) {
    // Clamped first, then scaled: alpha 0.5 gives 127.5, stored as 127; alpha 1.3 gives 255.
    const auto a8 = morlo::saturate_u8(255.0f * morlo::saturate_unit(alpha));
    return raster::Color::from_rgba8(red(color), green(color), blue(color), a8);
}

bool all_points_coincide(const raster::Path& path) {
    const auto& points = path.points();
    // On an empty path all_of returns true without calling the lambda, so front() is never read
    // and stroke_path skips the path.
    return std::all_of(points.begin(), points.end(), [&](raster::Point q) { return q == points.front(); });
}

MaybePath circle(float x, float y, float r) {
    auto path = raster::Path::oval(x - r, y - r, 2.0f * r, 2.0f * r);
    if (!path) return std::nullopt;
    return std::move(*path);
}

}  // namespace

void fill_disc(raster::Pixmap& pixmap, float x, float y, float r, Rgb color, float alpha) {
    // The negated test also rejects a not-a-number radius.
    if (!(r > 0.2f)) return;
    fill_path(pixmap, circle(x, y, r), color, alpha);
}

void fill_path(raster::Pixmap& pixmap, const MaybePath& path, Rgb color, float alpha) {
    if (!path || !visible(alpha)) return;
    raster::fill_path(pixmap, *path, raster::Paint::from_color(paint_color(color, alpha)), raster::FillRule::NonZero);
}

void glow_disc(raster::Pixmap& pixmap, float x, float y, float r, Rgb color, float alpha) {
    if (!(r > 0.5f) || !visible(alpha)) return;
    const auto path = circle(x, y, r);
    if (!path) return;
    raster::Color centre = paint_color(color, alpha);
    raster::Color rim = centre;
    // The rim keeps the same colour at alpha 0, so the gradient fades only the opacity outward.
    rim.a = 0.0f;
    auto shader = raster::Shader::radial_gradient({x, y}, 0.0f, {x, y}, r, {{0.0f, centre}, {1.0f, rim}},
                                                  raster::SpreadMode::Pad);
    if (!shader) return;
    raster::fill_path(pixmap, *path, raster::Paint::from_shader(std::move(*shader)), raster::FillRule::NonZero);
}

void stroke_path(raster::Pixmap& pixmap, const MaybePath& path, float width, Rgb color, float alpha) {
    // The point scan runs last, after the cheap checks have passed.
    if (!path || !(width > 0.05f) || !visible(alpha) || all_points_coincide(*path)) return;
    raster::Stroke stroke;
    stroke.width = width;
    stroke.miter_limit = 4.0f;
    stroke.cap = raster::LineCap::Round;
    stroke.join = raster::LineJoin::Round;
    raster::stroke_path(pixmap, *path, raster::Paint::from_color(paint_color(color, alpha)), stroke);
}

void stroke_line(raster::Pixmap& pixmap, float x0, float y0, float x1, float y1, float width, Rgb color,
                 float alpha) {
    raster::Path line;
    line.move_to(x0, y0);
    line.line_to(x1, y1);
    stroke_path(pixmap, line, width, color, alpha);
}

void stroke_ring(raster::Pixmap& pixmap, float x, float y, float r, float width, Rgb color, float alpha) {
    if (!(r > 0.3f)) return;
    stroke_path(pixmap, circle(x, y, r), width, color, alpha);
}

void stroke_corner_brackets(raster::Pixmap& pixmap, float c, float h, float arm, float width, Rgb color, float alpha) {
    // In y-down order: top-left, top-right, bottom-right, bottom-left.
    constexpr float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& [sx, sy] : signs) {
        raster::Path bracket;
        // Each bracket runs from the arm's end to the corner and on to the other arm's end; for c
        // = 50, h = 20, arm = 5 the top-left one is (35, 30) → (30, 30) → (30, 35).
        bracket.move_to(c + sx * (h - arm), c + sy * h);
        bracket.line_to(c + sx * h, c + sy * h);
        bracket.line_to(c + sx * h, c + sy * (h - arm));
        stroke_path(pixmap, bracket, width, color, alpha);
    }
}

}  // namespace clickfx

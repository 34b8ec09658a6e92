// Draws the program's brand pictures, the square logo and the wordmark, with
// our own rasteriser, and the Windows program's icon file from the logo.
// They are committed in assets/ and built into the programs; run this again
// only to change them.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "raster/raster.h"
#include "tool/commands.h"
#include "tool/picture.h"

namespace tool {
namespace {

using raster::Color;
using raster::Paint;
using raster::Path;
using raster::Pixmap;
using raster::Transform;

// accent and accent_deep end the tile's gradient, ink fills the arrow and the letters, and shade
// outlines the arrow.
const Color accent = Color::from_rgba8(232, 74, 44, 255);
const Color accent_deep = Color::from_rgba8(176, 38, 66, 255);
const Color ink = Color::from_rgba8(246, 246, 248, 255);
const Color shade = Color::from_rgba8(34, 18, 22, 255);

Path rounded_square(float x, float y, float side, float radius) {
    const float k = radius * 0.5523f;  // cubic approximation of a quarter circle
    const float r = x + side, b = y + side;
    // Goes clockwise on a y-down canvas from the top edge, one cubic per corner; with radius 64
    // each control point sits about 35.3 from its corner's end point.
    Path p;
    p.move_to(x + radius, y);
    p.line_to(r - radius, y);
    p.cubic_to(r - radius + k, y, r, y + radius - k, r, y + radius);
    p.line_to(r, b - radius);
    p.cubic_to(r, b - radius + k, r - radius + k, b, r - radius, b);
    p.line_to(x + radius, b);
    p.cubic_to(x + radius - k, b, x, b - radius + k, x, b - radius);
    p.line_to(x, y + radius);
    p.cubic_to(x, y + radius - k, x + radius - k, y, x + radius, y);
    p.close();
    return p;
}

// The arrow cursor of the still shapes, in the unit square.
Path arrow() {
    // The tip is at the origin, so scaling and then translating puts it exactly where the caller
    // translates to.
    const float pts[][2] = {{0, 0}, {0, 0.84f}, {0.2f, 0.665f}, {0.335f, 1}, {0.47f, 0.945f}, {0.335f, 0.62f},
                            {0.6f, 0.62f}};
    Path p;
    p.move_to(pts[0][0], pts[0][1]);
    for (int i = 1; i < 7; ++i) p.line_to(pts[i][0], pts[i][1]);
    p.close();
    return p;
}

// The logo on a side × side canvas placed at (x, y).
void draw_mark(Pixmap& pix, float x, float y, float side) {
    // Every length below is in a 279-unit design scaled by u; for a 16-pixel icon u ≈ 0.057, so
    // the 8-unit inset is under half a pixel.
    const float u = side / 279.0f;
    Path tile = rounded_square(x + 8 * u, y + 8 * u, 263 * u, 64 * u);
    auto gradient = raster::Shader::linear_gradient({x, y}, {x + side, y + side},
                                                    {{0, Color::from_rgba8(255, 120, 72, 255)}, {0.55f, accent},
                                                     {1, accent_deep}},
                                                    raster::SpreadMode::Pad);
    // If the gradient cannot be built, the tile is filled flat with accent instead.
    raster::fill_path(pix, tile, gradient ? Paint::from_shader(*gradient) : Paint::from_color(accent),
                      raster::FillRule::NonZero);

    // A click ripple around the arrow's tip.
    const float tx = x + 92 * u, ty = y + 70 * u;
    raster::Stroke ring;
    ring.width = 9 * u;
    for (int i = 0; i < 2; ++i) {
        Path circle;
        (void)circle.push_circle(tx, ty, (30 + 26 * i) * u);
        raster::stroke_path(pix, circle, Paint::from_color({1, 1, 1, i == 0 ? 0.55f : 0.28f}), ring);
    }

    // Scale first, then translate, so the arrow is 150 units tall and its tip lands on (tx, ty).
    const Transform place = Transform::from_scale(150 * u, 150 * u).post_translate(tx, ty);
    const Path body = *arrow().transform(place);
    raster::Stroke outline;
    outline.width = 10 * u;
    outline.join = raster::LineJoin::Round;
    // The shadow is the same fill and outline drawn through a (7, 10)-unit offset before the
    // arrow, so the arrow covers part of it.
    const Transform drop = Transform::from_translate(7 * u, 10 * u);
    raster::fill_path(pix, body, Paint::from_color({0.1f, 0.02f, 0.05f, 0.35f}), raster::FillRule::NonZero, drop);
    raster::stroke_path(pix, body, Paint::from_color({0.1f, 0.02f, 0.05f, 0.35f}), outline, drop);
    raster::fill_path(pix, body, Paint::from_color(ink), raster::FillRule::NonZero);
    raster::stroke_path(pix, body, Paint::from_color(shade), outline);
}

// "morlo" in round-capped strokes: x-height from y 100 to 170, "l" from 30.
float draw_letters(Pixmap& pix, float x) {
    raster::Stroke pen;
    pen.width = 26;
    pen.cap = raster::LineCap::Round;
    pen.join = raster::LineJoin::Round;
    const Paint paint = Paint::from_color(ink);
    const float top = 100, base = 170, mid = 136;
    // Each hump rises from the middle line over a cubic peaking near the top, then drops to the
    // baseline on its right side.
    auto hump = [&](Path& p, float a, float w) {
        p.move_to(a, mid);
        p.cubic_to(a, top - 2, a + w, top - 2, a + w, mid);
        p.line_to(a + w, base);
    };
    auto o = [&](float left) {
        Path p;
        (void)p.push_circle(left + 35, 135, 35);
        raster::stroke_path(pix, p, paint, pen);
        return left + 70;
    };

    Path m;
    m.move_to(x, top);
    m.line_to(x, base);
    hump(m, x, 52);
    hump(m, x + 52, 52);
    raster::stroke_path(pix, m, paint, pen);
    // Two 52-wide humps make the m 104 wide; 50 is the gap to the o.
    x += 104 + 50;

    x = o(x) + 48;

    Path r;
    r.move_to(x, top);
    r.line_to(x, base);
    r.move_to(x, 142);
    r.cubic_to(x, 116, x + 16, top, x + 46, top + 2);
    raster::stroke_path(pix, r, paint, pen);
    x += 46 + 40;

    Path l;
    l.move_to(x, 30);
    l.line_to(x, base);
    raster::stroke_path(pix, l, paint, pen);
    x += 50;

    // Starting at 236: the m ends at 340, the o runs 390–460, the r 508–554, the l stands at 594
    // and the last o runs 644–714, so 714 is returned and printed.
    return o(x);
}

bool save(const std::filesystem::path& path, Pixmap& pix) {
    const auto w = pix.width(), h = pix.height();
    // Width and height are read first because take_data empties the pixmap.
    render::Frame f = render::Frame::from_premultiplied(w, h, pix.take_data(), 0, 0);
    return write_png(path.string(), w, h, f.rgba);
}

}  // namespace

int draw_brand(Args args) {
    if (args.size() != 2 || args[0] != "--out") {
        std::fprintf(stderr, "usage: morlo-tool draw-brand --out DIR\n");
        return 2;
    }
    const std::filesystem::path dir = args[1];
    // Without an error_code this throws std::filesystem::filesystem_error when the directory
    // cannot be made.
    std::filesystem::create_directories(dir);

    Pixmap logo = *Pixmap::create(279, 279);
    draw_mark(logo, 0, 0, 279);

    Pixmap wordmark = *Pixmap::create(856, 200);
    // A 168-pixel mark at (12, 16) reaches down to y 184 of the wordmark's 200.
    draw_mark(wordmark, 12, 16, 168);
    const float end = draw_letters(wordmark, 236);
    std::printf("wordmark letters end at x = %.0f\n", end);

    // The icon at the sides Windows shows most, each drawn at its own size.
    std::vector<Picture> icon;
    // Each size is rendered from the vector shapes rather than scaled down from the 256 one.
    for (std::uint32_t side : {256u, 48u, 32u, 16u}) {
        Pixmap mark = *Pixmap::create(side, side);
        draw_mark(mark, 0, 0, float(side));
        render::Frame f = render::Frame::from_premultiplied(side, side, mark.take_data(), 0, 0);
        Picture pic(side, side);
        pic.rgba = std::move(f.rgba);
        icon.push_back(std::move(pic));
    }

    // Stops at the first failed write, so the files after it are then not written.
    if (!save(dir / "logo.png", logo) || !save(dir / "wordmark.png", wordmark) ||
        !write_ico((dir / "morlo.ico").string(), icon)) {
        std::fprintf(stderr, "cannot write into %s\n", dir.string().c_str());
        return 1;
    }
    return 0;
}

}  // namespace tool

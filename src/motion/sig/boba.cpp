// "Boba Tea": a cup of milk tea leaning like a cursor, the cut end of its
// straw on the hotspot, nine pearls bobbing inside and a small face. Only
// the pearls move.

#include <array>
#include <cmath>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/design_helpers.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "motion/sig/designs.h"

namespace sig {

namespace {

using motion::ColorStop;
using motion::rgba;
using raster::Point;

// Its top edge runs from (-0.045, 0.012) through the hotspot at (0, 0) to (0.045, -0.012). The
// straw reaches down to 0.48, below the cup's rim at 0.42; draw_boba fills the cup after the
// straw, so the cup hides that lower part.
raster::Path straw_path() {
    // The top is cut on a slant through the hotspot.
    raster::Path path;
    path.move_to(0.0f, 0.0f);
    path.line_to(0.045f, -0.012f);
    path.line_to(0.045f, 0.48f);
    path.line_to(-0.045f, 0.48f);
    path.line_to(-0.045f, 0.012f);
    path.close();
    return path;
}

// Tapers from 0.44 wide at the rim (y 0.42) to 0.36 at y 1.0. The bottom bows down through y 1.02,
// the curve's midpoint: 0.25·1.0 + 0.5·1.04 + 0.25·1.0.
raster::Path cup_path() {
    raster::Path path;
    path.move_to(-0.22f, 0.42f);
    path.line_to(0.22f, 0.42f);
    path.line_to(0.18f, 1.0f);
    path.quad_to(0.0f, 1.04f, -0.18f, 1.0f);
    path.close();
    return path;
}

// A dome closed by a straight edge along y 0.44. Its crest is at 0.125·0.44·2 + 0.375·0.3·2 =
// 0.335. It is 0.03 wider than the cup on each side and overlaps the cup's rim between 0.42 and
// 0.44.
raster::Path lid_path() {
    raster::Path path;
    path.move_to(-0.25f, 0.44f);
    path.cubic_to(-0.25f, 0.3f, 0.25f, 0.3f, 0.25f, 0.44f);
    path.close();
    return path;
}

raster::Path circle(float cx, float cy, float r) {
    raster::Path path;
    (void)path.push_circle(cx, cy, r);  // fixed, positive radius: never refused
    return path;
}

// Callers pass a left, top, width and height, as the face's eyes do with oval(x − 0.016, …, 0.032,
// …) centred on x.
raster::Path oval(float x, float y, float w, float h) {
    raster::Path path;
    (void)path.push_oval(x, y, w, h);
    return path;
}

// a and b are opposite corners. The width and height are b − a, so b should lie right of and below
// a.
raster::Path rect_between(Point a, Point b) {
    raster::Path path;
    (void)path.push_rect(a.x, a.y, b.x - a.x, b.y - a.y);
    return path;
}

// Where each pearl rests; each bobs ±0.012 about it with its own phase.
constexpr std::array<Point, 9> pearl_rest{{
    {-0.11f, 0.93f},
    {-0.03f, 0.95f},
    {0.06f, 0.94f},
    {0.13f, 0.9f},
    {-0.07f, 0.86f},
    {0.02f, 0.87f},
    {0.1f, 0.82f},
    {-0.13f, 0.8f},
    {-0.02f, 0.79f},
}};

constexpr std::array<ColorStop, 2> straw_fill{{{0.0f, rgba(0xFF, 0x96, 0xBE)}, {1.0f, rgba(0xD6, 0x46, 0x82)}}};
constexpr std::array<ColorStop, 2> tea_fill{{{0.0f, rgba(0xF4, 0xD8, 0xB4)}, {1.0f, rgba(0xD6, 0xA4, 0x70)}}};
constexpr std::array<ColorStop, 2> pearl_fill{{{0.0f, rgba(0x78, 0x4C, 0x34)}, {1.0f, rgba(0x28, 0x16, 0x0E)}}};
constexpr std::array<ColorStop, 2> glass_fill{{{0.0f, rgba(0xFF, 0xFF, 0xFF, 120)}, {1.0f, rgba(0xFF, 0xFF, 0xFF, 0)}}};
constexpr std::array<ColorStop, 2> lid_fill{{{0.0f, rgba(0xFF, 0xFF, 0xFF, 150)}, {1.0f, rgba(0xE6, 0xEC, 0xF5, 200)}}};

// The phase steps 1.3 radians per pearl, and t covers one full wave per loop. For k = 0 at t =
// 0.25, sin(π/2) = 1, so y = 0.93 + 0.012 = 0.942.
Point pearl_centre(int k, float t) {
    const Point rest = pearl_rest[std::size_t(k)];
    return Point{rest.x, rest.y + 0.012f * std::sin(1.3f * float(k) + 2.0f * morlo::pi * t)};
}

}  // namespace

// Drawing order sets the layering: all shadows first, then the straw, then the cup over the
// straw's foot, then the pearls inside the cup, then the lid over the rim, and the face last.
void draw_boba(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, object_lean);
    const raster::Path straw = straw_path();
    const raster::Path cup = cup_path();
    const raster::Path lid = lid_path();

    standard_shadow(pen, straw);
    standard_shadow(pen, cup);
    standard_shadow(pen, lid);

    pen.fill_shader(straw, motion::linear_shader(Point{-0.045f, 0.0f}, Point{0.045f, 0.0f}, straw_fill));
    pen.stroke(straw, rgba(0x78, 0x14, 0x46, 220), 0.016f);
    pen.fill_shader(cup, motion::linear_shader(Point{0.0f, 0.42f}, Point{0.0f, 1.0f}, tea_fill));

    // The pearls, their glints and the glass shine are clipped to the cup. If no mask is returned,
    // they are all skipped, and the cup is still outlined.
    if (const auto inside = pen.mask(cup)) {
        const raster::Shader shine = raster::Shader::solid(motion::raster_color(rgba(0xFF, 0xFF, 0xFF, 170)));
        for (int k = 0; k < int(pearl_rest.size()); ++k) {
            const Point c = pearl_centre(k, t);
            // The gradient is centred up and left of the pearl. Its radius, 0.05, exceeds the
            // pearl's 0.042, so the rim stops short of the last stop.
            const Point light{c.x - 0.012f, c.y - 0.012f};
            pen.fill_shader_masked(*inside, circle(c.x, c.y, 0.042f),
                                   motion::radial_shader(light, 0.0f, light, 0.05f, pearl_fill));
            pen.fill_shader_masked(*inside, circle(c.x - 0.013f, c.y - 0.014f, 0.009f), shine);
        }
        // The rectangle reaches past the cup's left wall, and the mask trims it to the glass.
        pen.fill_shader_masked(*inside, rect_between({-0.25f, 0.4f}, {-0.12f, 1.05f}),
                               motion::linear_shader(Point{-0.22f, 0.0f}, Point{-0.1f, 0.0f}, glass_fill));
    }
    // The outline is stroked after the masked fills, so it covers the pearls where they meet the
    // wall.
    pen.stroke(cup, rgba(0x6E, 0x46, 0x28, 210), 0.018f);

    pen.fill_shader(lid, motion::linear_shader(Point{0.0f, 0.32f}, Point{0.0f, 0.44f}, lid_fill));
    pen.stroke(lid, rgba(0x6E, 0x6E, 0x82, 200), 0.016f);

    // The face sits on the cup between the lid (0.44) and the highest pearls (about 0.79). The
    // eyes span y 0.578 to 0.622.
    const std::uint32_t face = rgba(0x3C, 0x24, 0x18);
    for (const float x : {-0.06f, 0.06f}) pen.fill(oval(x - 0.016f, 0.578f, 0.032f, 0.044f), face);
    raster::Path smile;
    smile.move_to(-0.025f, 0.64f);
    smile.quad_to(0.0f, 0.67f, 0.025f, 0.64f);
    pen.stroke(smile, face, 0.012f);
    const std::uint32_t cheek = rgba(0xFF, 0x82, 0x96, 150);
    // Cheeks are centred at x −0.1 and 0.1, just outside the eyes at ±0.06.
    pen.fill(oval(-0.122f, 0.633f, 0.044f, 0.024f), cheek);
    pen.fill(oval(0.078f, 0.633f, 0.044f, 0.024f), cheek);
}

}  // namespace sig

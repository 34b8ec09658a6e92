// The pictures of the resize roles (one double arrow in four turns), move,
// unavailable and link, in the conventions of role_pictures.cpp.

#include <array>
#include <cmath>

#include "base/numbers.h"
#include "motion/kit/design_helpers.h"
#include "motion/set/paint_role_paths.h"
#include "motion/set/role_drawing.h"
#include "motion/set/role_pictures.h"

namespace set {

namespace {

// Degrees to radians as the pictures turn their Pens.
constexpr float radians_per_degree = 0.017453292f;

// An upright double-headed arrow reaching `reach` above and below the
// hotspot: heads 0.4 wide and 0.22 long on a shaft 0.14 wide.
raster::Path double_arrow(float reach) {
    const float l = reach;
    return rounded({{0.0f, -l},
                    {0.2f, 0.22f - l},
                    {0.07f, 0.22f - l},
                    {0.07f, l - 0.22f},
                    {0.2f, l - 0.22f},
                    {0.0f, l},
                    {-0.2f, l - 0.22f},
                    {-0.07f, l - 0.22f},
                    {-0.07f, 0.22f - l},
                    {-0.2f, 0.22f - l}},
                   0.015f);
}

using morlo::fract_floor;

}  // namespace

void draw_double_arrow(motion::Canvas& canvas, const SetPalette& palette, float t, float degrees) {
    const motion::Pen pen(canvas, sig::rotation(degrees * radians_per_degree));
    const float l = 0.38f + 0.05f * breath(t);
    const raster::Path arrow = double_arrow(l);
    paint_role_paths(pen, std::span(&arrow, 1), palette, -0.2f, -l, 0.2f, l);
    // Along the arrow, from the end that points up when upright.
    shine_sweep(pen, arrow, smooth_step(t / 0.7f), -0.2f - l, l + 0.2f, 0.14f);
}

void draw_move(const motion::Pen& pen, const SetPalette& palette, float t) {
    const float y = 0.39f + 0.05f * breath(t);
    const raster::Path vertical = double_arrow(y);
    const std::array<raster::Path, 3> cross{vertical, motion::rotate_path(vertical, 90.0f, 0.0f, 0.0f),
                                            circle(0.0f, 0.0f, 0.11f)};
    paint_role_paths(pen, cross, palette, -y, -y, y, y);

    const raster::Path dot = circle(0.0f, 0.0f, 0.045f);
    glow(pen, dot, 0.04f, at(palette.accent, 0.5f + 0.5f * breath(t)));
    pen.fill(dot, palette.accent);
}

void draw_unavailable(motion::Canvas& canvas, const SetPalette& palette, float t) {
    // A short shake at the start of the loop; still from t = 0.4 on.
    const float shake = 9.0f * std::sin(6.0f * morlo::pi * t) * smooth_step(std::min(t / 0.03f, 1.0f)) *
                        (1.0f - smooth_step(std::min(t / 0.4f, 1.0f)));
    const motion::Pen pen(canvas, sig::rotation(shake * radians_per_degree));

    const std::array<raster::Path, 2> sign{
        stroke_to_outline(circle(0.0f, 0.0f, 0.3f), 0.1f, canvas.scale),
        motion::rotate_path(rounded({{-0.3f, -0.05f}, {0.3f, -0.05f}, {0.3f, 0.05f}, {-0.3f, 0.05f}}, 0.02f), 45.0f,
                            0.0f, 0.0f),
    };
    // Always red and never textured: a no-entry sign must read as one
    // whatever the design's colours.
    SetPalette red = palette;
    red.base = motion::rgba(232, 64, 72);
    red.light = motion::rgba(255, 140, 140);
    red.dark = motion::rgba(170, 24, 40);
    red.design = plain_fill;
    paint_role_paths(pen, sign, red, -0.3f, -0.3f, 0.3f, 0.3f);
}

void draw_link(const motion::Pen& pen, const SetPalette& palette, float t) {
    // Two tap waves half a loop apart rise from the fingertip across the top.
    for (const float u : {fract_floor(t), fract_floor(t + 0.5f)}) {
        pen.stroke(sig::arc_path28(0.0f, 0.02f, 0.05f + 0.17f * u, 3.6128316f, 5.811947f),
                   at(palette.accent, smooth_step(u / 0.08f) * (1.0f - u) * 0.9f), 0.032f);
    }

    const std::array<raster::Path, 6> hand{
        rounded({{-0.085f, 0.0f}, {0.085f, 0.0f}, {0.085f, 0.58f}, {-0.085f, 0.58f}}, 0.085f),    // index
        rounded({{0.085f, 0.31f}, {0.225f, 0.31f}, {0.225f, 0.6f}, {0.085f, 0.6f}}, 0.07f),       // middle
        rounded({{0.225f, 0.35f}, {0.355f, 0.35f}, {0.355f, 0.62f}, {0.225f, 0.62f}}, 0.065f),    // ring
        rounded({{0.355f, 0.41f}, {0.475f, 0.41f}, {0.475f, 0.65f}, {0.355f, 0.65f}}, 0.06f),     // little
        rounded({{-0.085f, 0.42f}, {0.475f, 0.52f}, {0.46f, 0.84f}, {0.36f, 0.96f}, {-0.01f, 0.96f}, {-0.15f, 0.8f}},
                0.09f),  // palm
        motion::rotate_path(rounded({{-0.33f, 0.5f}, {-0.04f, 0.5f}, {-0.04f, 0.64f}, {-0.33f, 0.64f}}, 0.07f),
                            -32.0f, -0.06f, 0.6f),  // thumb
    };
    paint_role_paths(pen, hand, palette, -0.3f, 0.0f, 0.5f, 1.0f);

    const std::uint32_t crease = at(palette.contrast, 0.55f);
    const float crease_width = 0.8f * detail_width(pen.canvas().scale);
    for (const float x : {0.085f, 0.225f, 0.355f}) {
        raster::Path line;
        line.move_to(x, 0.36f + 0.15f * x);
        line.line_to(x, 0.52f + 0.1f * x);
        line.close();
        pen.stroke(line, crease, crease_width);
    }
    pen.stroke(sig::arc_path28(0.0f, 0.47f, 0.06f, 0.3f, 2.841593f), crease, crease_width);  // knuckle
    pen.fill(rounded({{-0.04f, 0.04f}, {0.04f, 0.04f}, {0.04f, 0.13f}, {-0.04f, 0.13f}}, 0.035f),
             motion::rgba(255, 255, 255, 115));  // nail

    const raster::Path cuff = rounded({{-0.04f, 0.93f}, {0.43f, 0.93f}, {0.43f, 1.07f}, {-0.04f, 1.07f}}, 0.03f);
    paint_role_paths(pen, std::span(&cuff, 1), accent_palette(palette, 0.4f), -0.04f, 0.93f, 0.43f, 1.07f);
}

}  // namespace set

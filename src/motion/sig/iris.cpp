// "Iridescent": the arrow itself painted with a moving pearly skin. It paints
// only onto sig::arrow_path, so under the arrow override it textures the
// whole canvas.

#include <array>
#include <cmath>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "motion/sig/designs.h"

namespace sig {

namespace {

using motion::ColorStop;
using motion::rgba;
using raster::Point;

constexpr std::array<ColorStop, 5> iris_body{{
    {0.0f, rgba(0xFF, 0xBE, 0xE4)},
    {0.25f, rgba(0xBE, 0xD2, 0xFF)},
    {0.5f, rgba(0xB2, 0xF6, 0xE4)},
    {0.75f, rgba(0xFF, 0xEC, 0xBA)},
    {1.0f, rgba(0xFF, 0xBE, 0xE4)},
}};

constexpr std::array<ColorStop, 3> iris_sheen{{
    {0.0f, rgba(0xFF, 0xFF, 0xFF, 150)},
    {0.45f, rgba(0xFF, 0xFF, 0xFF, 0)},
    {1.0f, rgba(0x78, 0x5A, 0xC8, 60)},
}};

}  // namespace

void draw_iris(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = arrow_path();
    standard_shadow(pen, arrow);

    // The start moves by exactly the gradient's own vector per loop, one
    // whole period of the repeating pattern: no seam at t = 1.
    const Point start{0.9f * t, 0.36f * t};
    const Point end{0.9f * t + 0.9f, 0.36f * t + 0.36f};
    pen.fill_shader(arrow, motion::linear_shader(start, end, iris_body, raster::SpreadMode::Repeat));
    pen.fill_shader_clipped(arrow, arrow, motion::linear_shader(Point{0.0f, 0.0f}, Point{0.4f, 1.0f}, iris_sheen));

    // A 45° stripe of the points with c − 0.04 ≤ x + y ≤ c + 0.04.
    const float c = 0.42f + 0.06f * std::sin(2.0f * morlo::pi * t);
    const std::array<Point, 4> band{{
        {c - 0.04f + 2.0f, -2.0f},
        {c + 0.04f + 2.0f, -2.0f},
        {c + 0.04f - 2.0f, 2.0f},
        {c - 0.04f - 2.0f, 2.0f},
    }};
    pen.fill_shader_clipped(arrow, motion::polygon_path(band),
                            raster::Shader::solid(motion::raster_color(rgba(0xFF, 0xFF, 0xFF, 120))));

    pen.stroke(arrow, rgba(0x46, 0x3C, 0x6E, 190), 0.045f);
    pen.stroke(arrow, rgba(0xFF, 0xFF, 0xFF, 240), 0.02f);
}

}  // namespace sig

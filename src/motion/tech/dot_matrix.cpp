// "Dot Matrix" of the Tech Lab collection: the plain arrow as printer paper
// dotted in a grid, an amber print head sweeping across it. Drawn with the
// identity pen.

#include "motion/tech/dot_matrix.h"

#include <cmath>
#include <cstdint>
#include <span>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/kit/pack_helpers.h"
#include "motion/pen.h"
#include "motion/tech/designs.h"
#include "motion/tech/tech_lab_helpers.h"

namespace tech {

namespace {

using motion::ColorStop;
using raster::Point;
using sig::terms::hex;
using sig::terms::linear;
using sig::terms::solid;

// Two stops of the paper body, laid along the diagonal from (0, 0) to (0.5, 1) when the body is
// filled.
constexpr ColorStop dot_matrix_body[] = {{0.0f, hex(0xFAF6EC)}, {1.0f, hex(0xD6D0C0)}};
// 13 columns by 21 rows gives 273 dots, with centres reaching x = 0.62 and y = 1.04. Every dot is
// filled clipped to the arrow.
constexpr std::uint32_t grid_columns = 13;
constexpr std::uint32_t grid_rows = 21;

}  // namespace

// Points come out column by column, so for columns 2 … 3 the result holds 42 points, all of column
// 2 first. With first ≥ last the unsigned loop never runs and the vector is empty.
std::vector<Point> dot_grid_points(std::uint32_t first_column, std::uint32_t last_column) {
    std::vector<Point> points;
    for (std::uint32_t c = first_column; c < last_column; ++c)
        for (std::uint32_t r = 0; r < grid_rows; ++r) points.push_back({0.02f + 0.05f * float(c), 0.04f + 0.05f * float(r)});
    return points;
}

// The test is on x + y, so it selects a band running across the grid at 45 degrees. For example, a
// = 0.5 keeps (0.07, 0.44), whose sum 0.51 lies 0.01 away.
std::vector<Point> dots_on_diagonal(std::span<const Point> points, float a) {
    std::vector<Point> selected;
    for (const Point& p : points)
        if (std::abs(p.x + p.y - a) < 0.08f) selected.push_back(p);
    return selected;
}

void draw_dot_matrix(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, dot_matrix_body));

    const std::vector<Point> grid = dot_grid_points(0, grid_columns);
    raster::Path dots;
    for (const Point& p : grid) (void)dots.push_circle(p.x, p.y, 0.014f);
    pen.fill_shader_clipped(arrow, dots, solid(hex(0x6E685C)));

    raster::Path head;
    // The band position a = 2.2t − 0.4 runs from −0.4 to 1.8. Grid sums only span 0.06 … 1.66, so
    // the head is empty at t = 0 and at t = 1, and sweeps the page in between.
    for (const Point& p : dots_on_diagonal(grid, 2.2f * t - 0.4f)) (void)head.push_circle(p.x, p.y, 0.016f);
    // The emptiness check matters at the start and end of the loop, where no dot lies on the band.
    if (!head.empty()) pen.fill_shader_clipped(arrow, head, solid(hex(0xFFAA28)));

    outline(pen, arrow, hex(0x28241E, 0xF0), hex(0xFFFFFA, 0xC8));
}

}  // namespace tech

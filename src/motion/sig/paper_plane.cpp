// "Paper Plane": a plane modelled pointing down +y with its point at the
// hotspot, tipped toward the lower right by a Pen rotation that rocks a few
// degrees around the cursor lean, a dashed flight line trailing behind it.
// It does not ask for the arrow, so the arrow override leaves it as it is.

#include <array>
#include <cmath>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "motion/sig/designs.h"

namespace sig {

namespace {

using terms::line;
using motion::ColorStop;
using motion::rgba;
using raster::Point;

constexpr std::array<Point, 5> plane_points{{{0.0f, 0.0f}, {0.44f, 0.9f}, {0.07f, 0.95f}, {0.0f, 0.74f}, {-0.44f, 0.9f}}};
constexpr std::array<Point, 3> right_wing_points{{{0.0f, 0.0f}, {0.44f, 0.9f}, {0.07f, 0.95f}}};
constexpr std::array<Point, 3> keel_points{{{0.0f, 0.0f}, {0.07f, 0.95f}, {0.0f, 0.74f}}};
constexpr std::array<Point, 3> left_wing_points{{{0.0f, 0.0f}, {-0.44f, 0.9f}, {0.0f, 0.74f}}};

constexpr std::array<ColorStop, 2> right_wing_fill{{{0.0f, rgba(0xEC, 0xF0, 0xF8)}, {1.0f, rgba(0xCE, 0xD6, 0xE6)}}};
constexpr std::array<ColorStop, 2> keel_fill{{{0.0f, rgba(0xAA, 0xB4, 0xCC)}, {1.0f, rgba(0x8C, 0x98, 0xB6)}}};
constexpr std::array<ColorStop, 2> left_wing_fill{{{0.0f, rgba(0xF0, 0xF4, 0xFC)}, {1.0f, rgba(0xFF, 0xFF, 0xFF)}}};

}  // namespace

void draw_paper_plane(motion::Canvas& canvas, float t) {
    const float theta = 3.0f * std::sin(2.0f * morlo::pi * t) - 45.0f;
    // θ in degrees, clockwise on screen for θ > 0.
    const motion::Pen pen(canvas, raster::Transform::from_rotate(theta));
    const raster::Path plane = motion::polygon_path(plane_points);
    const raster::Path left_wing = motion::polygon_path(left_wing_points);

    // The offset moves by two whole dash periods (2 × 0.12) per loop, so the
    // dashes travel along the line without a seam.
    raster::Path flight;
    flight.move_to(0.0f, 1.0f);
    flight.cubic_to(0.14f, 1.18f, -0.14f, 1.3f, 0.02f, 1.5f);
    pen.stroke_dashed(flight, rgba(0x8C, 0xA0, 0xCD, 230), 0.03f, 0.05f, 0.07f, -0.24f * t);

    standard_shadow(pen, plane);
    pen.fill_shader(motion::polygon_path(right_wing_points),
                    motion::linear_shader(Point{0.0f, 0.3f}, Point{0.4f, 0.9f}, right_wing_fill));
    pen.fill_shader(motion::polygon_path(keel_points),
                    motion::linear_shader(Point{0.0f, 0.4f}, Point{0.07f, 0.95f}, keel_fill));
    pen.fill_shader(left_wing, motion::linear_shader(Point{-0.4f, 0.9f}, Point{0.0f, 0.2f}, left_wing_fill));
    pen.stroke(line({0.0f, 0.02f}, {0.0f, 0.74f}), rgba(0x78, 0x86, 0xAA, 200), 0.012f);
    pen.stroke_clipped(left_wing, line({-0.02f, 0.1f}, {-0.3f, 0.83f}), rgba(0xAA, 0xB6, 0xD2, 150), 0.008f);
    pen.stroke(plane, rgba(0x28, 0x34, 0x56, 170), 0.02f);
}

}  // namespace sig

// War Fan (id 22) of the Samurai collection: the folding fan hinged near the
// cursor's lower end, opening and closing once a loop.

#include "motion/sig/war_fan.h"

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

using terms::circle;
using terms::clamp01;
using terms::line;
using terms::linear;
using terms::radial;
using terms::smooth_step_unclamped;
using terms::solid;

// The pivot of every rib. All the geometry below is polar about this point, and the pen has no
// lean, so these are screen coordinates.
constexpr raster::Point hinge{0.16f, 0.96f};
// sqrt(0.16² + 0.96²) ≈ 0.97324, so the rim point of rib 0 lands on the hotspot at (0, 0).
constexpr float rim_radius = 0.973241985f;    // hinge to hotspot
constexpr float paper_radius = 0.350367129f;  // 0.36 of the rim radius
// atan2(−0.96, −0.16) ≈ −1.7359. Ribs are laid out by adding angle to this, so rib 0 stays put
// while the fan opens.
constexpr float first_rib = -1.735945f;       // direction from the hinge to the hotspot
constexpr float stick_length = 0.37036714f;   // a little past where the paper starts
// 0.68 of the rim radius, halfway across the paper band from 0.36 to 1, so the emblem sits in the
// middle of the paper.
constexpr float emblem_distance = 0.661804557f;
constexpr float emblem_radius = 0.15f;

// The point at `distance` along `angle` from the hinge. A negative distance lands on the far side
// of the hinge, which is how the guards reach past it.
raster::Point from_hinge(float distance, float angle) {
    return {hinge.x + distance * std::cos(angle), hinge.y + distance * std::sin(angle)};
}

float rib_angle(float spread, int i) { return first_rib + float(i) * spread / 10.0f; }

}  // namespace

// Holds 58° before t = 0.05 and opens by t = 0.3, when a reaches 1. It stays open until b starts
// moving at t = 0.62 and is closed again by t = 0.9. At t = 0.4, a = 1 and b = 0, giving 102° ≈
// 1.780 rad.
float war_fan_spread(float t) {
    const float a = clamp01(4.0f * (t - 0.05f));
    const float b = clamp01((t - 0.62f) / (0.9f - 0.62f));
    const float degrees = 58.0f + 44.0f * smooth_step_unclamped(a) * (1.0f - smooth_step_unclamped(b));
    return degrees * (morlo::pi / 180.0f);
}

raster::Point war_fan_rim(float spread, int i) { return from_hinge(rim_radius, rib_angle(spread, i)); }

// Sits at 0.55 of the spread, just past the middle rib, so the disc travels with the opening fan.
raster::Point war_fan_emblem_centre(float spread) {
    return from_hinge(emblem_distance, first_rib + 0.55f * spread);
}

void draw_war_fan(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const float spread = war_fan_spread(t);
    // The eleven rib angles are computed once and shared by every layer below.
    std::array<float, 11> rib{};
    for (int i = 0; i <= 10; ++i) rib[i] = rib_angle(spread, i);

    // The paper alone: along the rim from rib 0 to rib 10, then back along the paper's inner edge.
    // It leaves out the hinge part and is used to clip the emblem and to draw the outline.
    raster::Path leaf;
    for (int i = 0; i <= 10; ++i) {
        const raster::Point p = from_hinge(rim_radius, rib[i]);
        if (i == 0) {
            leaf.move_to(p.x, p.y);
        } else {
            leaf.line_to(p.x, p.y);
        }
    }
    for (int i = 10; i >= 0; --i) {
        const raster::Point p = from_hinge(paper_radius, rib[i]);
        leaf.line_to(p.x, p.y);
    }
    leaf.close();

    // The whole wedge from the hinge to the rim, used only to cast one shadow under sticks and
    // paper together.
    raster::Path fan;
    fan.move_to(hinge.x, hinge.y);
    for (int i = 0; i <= 10; ++i) {
        const raster::Point p = from_hinge(rim_radius, rib[i]);
        fan.line_to(p.x, p.y);
    }
    fan.close();
    standard_shadow(pen, fan);

    // Only the inner ribs 1 … 9 get sticks. Each reaches 0.02 past paper_radius, so its end is
    // hidden under the panels drawn next. A wide dark stroke under a narrow gold one gives each
    // stick an edge.
    for (int i = 1; i <= 9; ++i) {
        const raster::Path stick = line(hinge, from_hinge(stick_length, rib[i]));
        pen.stroke(stick, motion::rgba(0x3C, 0x24, 0x0A, 230), 0.028f);
        pen.stroke(stick, motion::rgba(0xE2, 0xB2, 0x5C), 0.016f);
    }

    // Even panels carry the lighter blue; each darkens toward the hinge.
    static constexpr std::array<motion::ColorStop, 2> light{{{0.0f, motion::rgba(0x24, 0x32, 0x64)},
                                                             {1.0f, motion::rgba(0x3A, 0x4E, 0x8C)}}};
    static constexpr std::array<motion::ColorStop, 2> dark{{{0.0f, motion::rgba(0x12, 0x1A, 0x3C)},
                                                            {1.0f, motion::rgba(0x1E, 0x2A, 0x58)}}};
    std::array<raster::Path, 10> panels;
    // Panel j spans ribs j and j + 1. Its gradient runs along the panel's middle angle from the
    // paper edge out to the rim. The paths are kept for the emblem pass.
    for (int j = 0; j < 10; ++j) {
        const std::array<raster::Point, 4> corners{from_hinge(paper_radius, rib[j]), from_hinge(rim_radius, rib[j]),
                                                   from_hinge(rim_radius, rib[j + 1]),
                                                   from_hinge(paper_radius, rib[j + 1])};
        panels[j] = motion::polygon_path(corners);
        const float middle = (rib[j] + rib[j + 1]) / 2.0f;
        pen.fill_shader(panels[j], linear(from_hinge(paper_radius, middle), from_hinge(rim_radius, middle),
                                          j % 2 == 0 ? light : dark));
    }

    const raster::Point centre = war_fan_emblem_centre(spread);
    const raster::Path emblem = circle(centre.x, centre.y, emblem_radius);
    static constexpr std::array<motion::ColorStop, 2> emblem_stops{{{0.0f, motion::rgba(0xFF, 0x5A, 0x46)},
                                                                    {1.0f, motion::rgba(0xC8, 0x14, 0x1E)}}};
    // The emblem is filled clipped to the paper, so it never spills past the rim or onto the
    // sticks.
    pen.fill_shader_clipped(leaf, emblem, radial({centre.x - 0.04f, centre.y - 0.05f}, 0.2f, emblem_stops));
    // Odd panels are the dark ones. Darkening the emblem where it crosses them keeps the pleats
    // visible through the disc.
    for (int j = 1; j < 10; j += 2) {
        pen.fill_shader_clipped(panels[j], emblem, solid(motion::rgba(0x14, 0x00, 0x1E, 80)));
    }

    // Crease lines along the inner ribs, drawn over the emblem.
    for (int i = 1; i <= 9; ++i) {
        pen.stroke(line(from_hinge(paper_radius, rib[i]), from_hinge(rim_radius, rib[i])),
                   motion::rgba(0xD2, 0xAA, 0x5A, 140), 0.008f);
    }
    pen.stroke(leaf, motion::rgba(0x0C, 0x10, 0x24, 230), 0.016f);

    // The outer ribs become guard sticks. They start 0.07 behind the hinge and are drawn last, so
    // they cover the paper's side edges.
    for (const float angle : {rib[0], rib[10]}) {
        const raster::Path guard = line(from_hinge(-0.07f, angle), from_hinge(rim_radius, angle));
        pen.stroke(guard, motion::rgba(0x0A, 0x08, 0x0A, 245), 0.05f);
        pen.stroke(guard, motion::rgba(0xE8, 0xBE, 0x64), 0.026f);
        pen.stroke(guard, motion::rgba(0xFF, 0xEC, 0xB4), 0.008f);
    }

    // The rivet covers the point where all ribs meet. Its highlight centre sits up and to the left
    // of the hinge.
    const raster::Path rivet = circle(hinge.x, hinge.y, 0.042f);
    static constexpr std::array<motion::ColorStop, 2> rivet_stops{{{0.0f, motion::rgba(0xFF, 0xF0, 0xB4)},
                                                                   {1.0f, motion::rgba(0xAA, 0x6E, 0x14)}}};
    pen.fill_shader(rivet, radial({0.15f, 0.948f}, 0.05f, rivet_stops));
    pen.stroke(rivet, motion::rgba(0x3C, 0x22, 0x04, 230), 0.012f);
}

}  // namespace sig
